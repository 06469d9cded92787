-- Warehouse: warehouses, places, keepers and issuers; stock per item and place, item stock
-- totals, batch reservations and safety-stock notes; the warehouse documents with their lines.
-- Every document line table also holds the line's stock cost (F_StockPrice, F_StockCurrency),
-- which the document windows write after a save and which stays NULL until then.

-- Places of a warehouse are listed by its name; the name carries no unique key.
CREATE TABLE t_warename (
    F_WareNameID VARCHAR(100) NOT NULL,
    F_WareName   VARCHAR(255) NOT NULL DEFAULT '',
    PRIMARY KEY (F_WareNameID),
    KEY ix_warename_name (F_WareName)
) ENGINE=InnoDB;

-- Exactly these two columns in this order: places are inserted positionally.
CREATE TABLE T_WPlace (
    F_PlaceID   VARCHAR(100) NOT NULL,
    F_PlaceName VARCHAR(255) NOT NULL DEFAULT '',
    PRIMARY KEY (F_PlaceID),
    KEY ix_wplace_name (F_PlaceName)
) ENGINE=InnoDB;

-- A place belongs to at most one warehouse.
CREATE TABLE t_wareplace (
    F_WareNameID VARCHAR(100) NOT NULL,
    F_PlaceID    VARCHAR(100) NOT NULL,
    PRIMARY KEY (F_WareNameID, F_PlaceID),
    UNIQUE KEY ix_wareplace_place (F_PlaceID)
) ENGINE=InnoDB;

-- Exactly these four columns in this order: keepers are inserted positionally.
CREATE TABLE T_WareEmp (
    F_WempID        VARCHAR(100) NOT NULL,
    F_WempName_1st  VARCHAR(255) NOT NULL DEFAULT '',
    F_WempName_m    VARCHAR(255) NOT NULL DEFAULT '',
    F_WempName_last VARCHAR(255) NOT NULL DEFAULT '',
    PRIMARY KEY (F_WempID),
    KEY ix_wareemp_name (F_WempName_1st)
) ENGINE=InnoDB;

CREATE TABLE T_WSendOuter (
    F_WSendOuterID    VARCHAR(60) NOT NULL,
    F_WSendOuter_1st  VARCHAR(60) NOT NULL DEFAULT '',
    F_WSendOuter_m    VARCHAR(255) NOT NULL DEFAULT '',
    F_WSendOuter_last VARCHAR(255) NOT NULL DEFAULT '',
    PRIMARY KEY (F_WSendOuterID),
    KEY ix_wsendouter_name (F_WSendOuter_1st)
) ENGINE=InnoDB;

-- Exactly these six columns in this order: rows are inserted positionally, with NULL for the
-- moving-average stock price and its currency until a cost is recorded.
CREATE TABLE T_WStockQtyi (
    F_ItemNo     VARCHAR(100) NOT NULL,
    F_PlaceID    VARCHAR(100) NOT NULL,
    F_StockQty   DOUBLE NOT NULL DEFAULT 0,
    F_LastDay    DATE NOT NULL DEFAULT '1899-12-30',
    F_StockPrice DOUBLE NULL DEFAULT NULL,
    F_CurrencyID VARCHAR(100) NULL DEFAULT NULL,
    PRIMARY KEY (F_ItemNo, F_PlaceID),
    KEY ix_wstockqtyi_place (F_PlaceID)
) ENGINE=InnoDB;

-- Exactly these four columns in this order: rows are inserted positionally.
CREATE TABLE T_WStockQtyh (
    F_ItemNo       VARCHAR(100) NOT NULL,
    F_SafeQty      DOUBLE NOT NULL DEFAULT 0,
    F_NoPoStockQty DOUBLE NOT NULL DEFAULT 0,
    F_ReqQty       DOUBLE NOT NULL DEFAULT 0,
    PRIMARY KEY (F_ItemNo)
) ENGINE=InnoDB;

CREATE TABLE T_WStockQtys (
    F_ItemNo    VARCHAR(100) NOT NULL,
    F_ProdNo    BIGINT NOT NULL,
    F_ReduceQty DOUBLE NOT NULL DEFAULT 0,
    PRIMARY KEY (F_ItemNo, F_ProdNo),
    KEY ix_wstockqtys_prod (F_ProdNo)
) ENGINE=InnoDB;

CREATE TABLE t_wsafeh (
    F_CoNo        BIGINT NOT NULL,
    F_CoDate      DATETIME NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_Tabler      VARCHAR(100) NOT NULL DEFAULT '',
    F_TablerTime  DATETIME NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_Checker     VARCHAR(100) NOT NULL DEFAULT '',
    F_CheckerTime DATETIME NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_Approve     VARCHAR(100) NOT NULL DEFAULT '',
    F_ApproveTime DATETIME NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_Flags       SMALLINT NOT NULL DEFAULT 0,
    PRIMARY KEY (F_CoNo)
) ENGINE=InnoDB;

CREATE TABLE t_wsafei (
    F_CoNo    BIGINT NOT NULL,
    F_ItemNo  VARCHAR(100) NOT NULL,
    F_SafeQty DOUBLE NOT NULL DEFAULT 0,
    PRIMARY KEY (F_CoNo, F_ItemNo)
) ENGINE=InnoDB;

-- The order terms, totals and audit columns are kept at their defaults by the stock-in note.
CREATE TABLE T_WInStockh (
    F_ItemINo      BIGINT NOT NULL,
    F_ItemIDate    DATETIME NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_Tabler       VARCHAR(100) NOT NULL DEFAULT '',
    F_TableDate    DATETIME NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_InIType      SMALLINT NOT NULL DEFAULT 0,
    F_DepartNo     VARCHAR(100) NOT NULL DEFAULT '',
    F_BuYerID      VARCHAR(100) NOT NULL DEFAULT '',
    F_SOrderNo     VARCHAR(100) NOT NULL DEFAULT '',
    F_PayMode      VARCHAR(100) NOT NULL DEFAULT '',
    F_PayDay       SMALLINT NOT NULL DEFAULT 0,
    F_Checker      VARCHAR(100) NOT NULL DEFAULT '',
    F_CheckerTime  DATETIME NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_Approve      VARCHAR(100) NOT NULL DEFAULT '',
    F_ApproveTime  DATETIME NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_Flags        SMALLINT NOT NULL DEFAULT 0,
    F_OrderType    VARCHAR(100) NOT NULL DEFAULT '',
    F_Package      VARCHAR(255) NOT NULL DEFAULT '',
    F_TotalBefore  DOUBLE NOT NULL DEFAULT 0,
    F_DisCount     DOUBLE NOT NULL DEFAULT 0,
    F_Greight      DOUBLE NOT NULL DEFAULT 0,
    F_Tax          DOUBLE NOT NULL DEFAULT 0,
    F_Total        DOUBLE NOT NULL DEFAULT 0,
    F_DocType      VARCHAR(100) NOT NULL DEFAULT '',
    F_ProviderName VARCHAR(255) NOT NULL DEFAULT '',
    F_jrnlMemo     VARCHAR(255) NOT NULL DEFAULT '',
    F_DueDate      DATETIME NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_TaxDate      DATETIME NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_UpdataUser   VARCHAR(100) NOT NULL DEFAULT '',
    F_PayMonth     SMALLINT NOT NULL DEFAULT 0,
    F_Comments     VARCHAR(255) NOT NULL DEFAULT '',
    F_Delivery     VARCHAR(255) NOT NULL DEFAULT '',
    F_Currency     VARCHAR(100) NOT NULL DEFAULT '',
    F_Attn         VARCHAR(255) NOT NULL DEFAULT '',
    F_DeliverAddr  VARCHAR(255) NOT NULL DEFAULT '',
    PRIMARY KEY (F_ItemINo),
    KEY ix_winstockh_date (F_ItemIDate),
    KEY ix_winstockh_depart (F_DepartNo)
) ENGINE=InnoDB;

CREATE TABLE T_WInStocki (
    F_ItemINo       BIGINT NOT NULL,
    F_WoNo          BIGINT NOT NULL DEFAULT 0,
    F_OrderOutNo    BIGINT NOT NULL DEFAULT 0,
    F_PurNo         BIGINT NOT NULL DEFAULT 0,
    F_ProdNo        BIGINT NOT NULL DEFAULT 0,
    F_ItemNo        VARCHAR(100) NOT NULL DEFAULT '',
    F_Type          VARCHAR(100) NOT NULL DEFAULT '',
    F_InQty         DOUBLE NOT NULL DEFAULT 0,
    F_InCause       VARCHAR(255) NOT NULL DEFAULT '',
    F_ChkItemINo    BIGINT NOT NULL DEFAULT 0,
    F_AccNo         BIGINT NOT NULL DEFAULT 0,
    F_PlaceID       VARCHAR(100) NOT NULL DEFAULT '',
    F_No            SMALLINT NOT NULL DEFAULT 0,
    F_Price         DOUBLE NOT NULL DEFAULT 0,
    F_BkQty         DOUBLE NOT NULL DEFAULT 0,
    F_SItemNo       VARCHAR(100) NOT NULL DEFAULT '',
    F_Remark        VARCHAR(255) NOT NULL DEFAULT '',
    F_StockPrice    DOUBLE NULL DEFAULT NULL,
    F_StockCurrency VARCHAR(100) NULL DEFAULT NULL,
    PRIMARY KEY (F_ItemINo, F_No),
    KEY ix_winstocki_pur (F_PurNo, F_ItemNo),
    KEY ix_winstocki_prod (F_ProdNo, F_ItemNo),
    KEY ix_winstocki_orderout (F_OrderOutNo),
    KEY ix_winstocki_wo (F_WoNo),
    KEY ix_winstocki_chk (F_ChkItemINo)
) ENGINE=InnoDB;

CREATE TABLE T_WItemh (
    F_WaitTestNo   BIGINT NOT NULL,
    F_WaitTestDate DATETIME NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_QType        SMALLINT NOT NULL DEFAULT 0,
    F_DepartNo     VARCHAR(100) NOT NULL DEFAULT '',
    F_Tabler       VARCHAR(100) NOT NULL DEFAULT '',
    PRIMARY KEY (F_WaitTestNo)
) ENGINE=InnoDB;

CREATE TABLE T_WItemi (
    F_WaitTestNo  BIGINT NOT NULL,
    F_No          VARCHAR(100) NOT NULL,
    F_ProdNo      BIGINT NOT NULL DEFAULT 0,
    F_WoNo        BIGINT NOT NULL DEFAULT 0,
    F_OrderOutNo  BIGINT NOT NULL DEFAULT 0,
    F_PurNo       BIGINT NOT NULL DEFAULT 0,
    F_ItemNo      VARCHAR(100) NOT NULL DEFAULT '',
    F_Type        VARCHAR(100) NOT NULL DEFAULT '',
    F_WaitQty     DOUBLE NOT NULL DEFAULT 0,
    F_SendQtySum  DOUBLE NOT NULL DEFAULT 0,
    F_AllowQtySum DOUBLE NOT NULL DEFAULT 0,
    F_BadQtySum   DOUBLE NOT NULL DEFAULT 0,
    F_Remark      VARCHAR(255) NOT NULL DEFAULT '',
    F_TestMode    VARCHAR(100) NOT NULL DEFAULT '',
    PRIMARY KEY (F_WaitTestNo, F_No),
    KEY ix_witemi_pur (F_PurNo, F_ItemNo),
    KEY ix_witemi_orderout (F_OrderOutNo, F_ItemNo),
    KEY ix_witemi_wo (F_WoNo, F_ItemNo),
    KEY ix_witemi_prod (F_ProdNo)
) ENGINE=InnoDB;

-- The order terms, totals and audit columns are kept at their defaults by the return note.
CREATE TABLE T_WPurOuth (
    F_BackNo       BIGINT NOT NULL,
    F_BackDate     DATETIME NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_ProviderNo   VARCHAR(100) NOT NULL DEFAULT '',
    F_Remark       VARCHAR(255) NOT NULL DEFAULT '',
    F_Tabler       VARCHAR(100) NOT NULL DEFAULT '',
    F_TableTime    DATETIME NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_BuYerID      VARCHAR(100) NOT NULL DEFAULT '',
    F_SOrderNo     VARCHAR(100) NOT NULL DEFAULT '',
    F_PayMode      VARCHAR(100) NOT NULL DEFAULT '',
    F_PayDay       SMALLINT NOT NULL DEFAULT 0,
    F_Checker      VARCHAR(100) NOT NULL DEFAULT '',
    F_CheckerTime  DATETIME NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_Approve      VARCHAR(100) NOT NULL DEFAULT '',
    F_ApproveTime  DATETIME NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_Flags        SMALLINT NOT NULL DEFAULT 0,
    F_OrderType    VARCHAR(100) NOT NULL DEFAULT '',
    F_Package      VARCHAR(255) NOT NULL DEFAULT '',
    F_TotalBefore  DOUBLE NOT NULL DEFAULT 0,
    F_DisCount     DOUBLE NOT NULL DEFAULT 0,
    F_Greight      DOUBLE NOT NULL DEFAULT 0,
    F_Tax          DOUBLE NOT NULL DEFAULT 0,
    F_Total        DOUBLE NOT NULL DEFAULT 0,
    F_DocType      VARCHAR(100) NOT NULL DEFAULT '',
    F_ProviderName VARCHAR(255) NOT NULL DEFAULT '',
    F_jrnlMemo     VARCHAR(255) NOT NULL DEFAULT '',
    F_DueDate      DATETIME NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_TaxDate      DATETIME NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_UpdataUser   VARCHAR(100) NOT NULL DEFAULT '',
    F_PayMonth     SMALLINT NOT NULL DEFAULT 0,
    F_Comments     VARCHAR(255) NOT NULL DEFAULT '',
    F_Delivery     VARCHAR(255) NOT NULL DEFAULT '',
    F_Currency     VARCHAR(100) NOT NULL DEFAULT '',
    F_Attn         VARCHAR(255) NOT NULL DEFAULT '',
    F_DeliverAddr  VARCHAR(255) NOT NULL DEFAULT '',
    PRIMARY KEY (F_BackNo),
    KEY ix_wpurouth_provider (F_ProviderNo)
) ENGINE=InnoDB;

CREATE TABLE T_WPurOuti (
    F_BackNo        BIGINT NOT NULL,
    F_No            VARCHAR(100) NOT NULL,
    F_PurNo         BIGINT NOT NULL DEFAULT 0,
    F_ItemNo        VARCHAR(100) NOT NULL DEFAULT '',
    F_Type          VARCHAR(100) NOT NULL DEFAULT '',
    F_BackQty       DOUBLE NOT NULL DEFAULT 0,
    F_PlaceID       VARCHAR(100) NOT NULL DEFAULT '',
    F_BackType      SMALLINT NOT NULL DEFAULT 0,
    F_SItemNo       VARCHAR(100) NOT NULL DEFAULT '',
    F_Remark        VARCHAR(255) NOT NULL DEFAULT '',
    F_StockPrice    DOUBLE NULL DEFAULT NULL,
    F_StockCurrency VARCHAR(100) NULL DEFAULT NULL,
    -- The order batch of the returned goods, as on a stock-in line; the return line's own
    -- class leaves it alone, the purchase detail report reads it.
    F_ProdNo        BIGINT NULL DEFAULT NULL,
    PRIMARY KEY (F_BackNo, F_No),
    KEY ix_wpurouti_pur (F_PurNo, F_ItemNo)
) ENGINE=InnoDB;

CREATE TABLE T_WOuth (
    F_OutNo       BIGINT NOT NULL,
    F_OutDate     DATETIME NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_CustNo      VARCHAR(100) NOT NULL DEFAULT '',
    F_Tabler      VARCHAR(100) NOT NULL DEFAULT '',
    F_TableTime   DATETIME NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_DeliverAddr VARCHAR(255) NOT NULL DEFAULT '',
    F_SendMode    VARCHAR(255) NOT NULL DEFAULT '',
    F_AccNo       BIGINT NOT NULL DEFAULT 0,
    F_SalerID     VARCHAR(100) NOT NULL DEFAULT '',
    F_OrderType   VARCHAR(100) NOT NULL DEFAULT '',
    F_Greight     DOUBLE NOT NULL DEFAULT 0,
    F_CustName    VARCHAR(255) NOT NULL DEFAULT '',
    F_jrnlMemo    VARCHAR(255) NOT NULL DEFAULT '',
    F_DueDate     DATETIME NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_TaxDate     DATETIME NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_Comments    VARCHAR(255) NOT NULL DEFAULT '',
    F_Currency    VARCHAR(100) NOT NULL DEFAULT '',
    F_Attn        VARCHAR(255) NOT NULL DEFAULT '',
    PRIMARY KEY (F_OutNo),
    KEY ix_wouth_cust (F_CustNo),
    KEY ix_wouth_date (F_OutDate)
) ENGINE=InnoDB;

CREATE TABLE t_wouti (
    F_OutNo         BIGINT NOT NULL,
    F_ProdNo        BIGINT NOT NULL DEFAULT 0,
    F_ItemNo        VARCHAR(100) NOT NULL DEFAULT '',
    F_COrderNo      VARCHAR(100) NOT NULL DEFAULT '',
    F_CItemNo       VARCHAR(100) NOT NULL DEFAULT '',
    F_OutQty        DOUBLE NOT NULL DEFAULT 0,
    F_Remark        VARCHAR(255) NOT NULL DEFAULT '',
    F_PlaceID       VARCHAR(100) NOT NULL DEFAULT '',
    F_No            SMALLINT NOT NULL DEFAULT 0,
    F_OutbkQty      DOUBLE NOT NULL DEFAULT 0,
    F_BaseCode      BIGINT NOT NULL DEFAULT 0,
    F_BaseLine      VARCHAR(100) NOT NULL DEFAULT '',
    F_StockPrice    DOUBLE NULL DEFAULT NULL,
    F_StockCurrency VARCHAR(100) NULL DEFAULT NULL,
    PRIMARY KEY (F_OutNo, F_No),
    KEY ix_wouti_prod (F_ProdNo),
    KEY ix_wouti_base (F_BaseCode, F_BaseLine)
) ENGINE=InnoDB;

CREATE TABLE T_WOutBackh (
    F_OutbkNo     BIGINT NOT NULL,
    F_OutBkDate   DATETIME NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_CustNo      VARCHAR(100) NOT NULL DEFAULT '',
    F_Tabler      VARCHAR(100) NOT NULL DEFAULT '',
    F_TableDate   DATETIME NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_AccNo       BIGINT NOT NULL DEFAULT 0,
    F_SalerID     VARCHAR(100) NOT NULL DEFAULT '',
    F_DeliverAddr VARCHAR(255) NOT NULL DEFAULT '',
    F_OrderType   VARCHAR(100) NOT NULL DEFAULT '',
    F_Greight     DOUBLE NOT NULL DEFAULT 0,
    F_CustName    VARCHAR(255) NOT NULL DEFAULT '',
    F_jrnlMemo    VARCHAR(255) NOT NULL DEFAULT '',
    F_DueDate     DATETIME NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_TaxDate     DATETIME NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_Comments    VARCHAR(255) NOT NULL DEFAULT '',
    F_Delivery    VARCHAR(255) NOT NULL DEFAULT '',
    F_Currency    VARCHAR(100) NOT NULL DEFAULT '',
    F_Attn        VARCHAR(255) NOT NULL DEFAULT '',
    PRIMARY KEY (F_OutbkNo),
    KEY ix_woutbackh_cust (F_CustNo),
    KEY ix_woutbackh_date (F_OutBkDate)
) ENGINE=InnoDB;

CREATE TABLE t_woutbacki (
    F_OutbkNo       BIGINT NOT NULL,
    F_ProdNo        BIGINT NOT NULL DEFAULT 0,
    F_ItemNo        VARCHAR(100) NOT NULL DEFAULT '',
    F_OutbkQty      DOUBLE NOT NULL DEFAULT 0,
    F_Remark        VARCHAR(255) NOT NULL DEFAULT '',
    F_PlaceID       VARCHAR(100) NOT NULL DEFAULT '',
    F_OutNo         BIGINT NOT NULL DEFAULT 0,
    F_No            SMALLINT NOT NULL DEFAULT 0,
    F_CustItemNo    VARCHAR(100) NOT NULL DEFAULT '',
    F_BaseCode      BIGINT NOT NULL DEFAULT 0,
    F_BaseLine      VARCHAR(100) NOT NULL DEFAULT '',
    F_StockPrice    DOUBLE NULL DEFAULT NULL,
    F_StockCurrency VARCHAR(100) NULL DEFAULT NULL,
    PRIMARY KEY (F_OutbkNo, F_No),
    KEY ix_woutbacki_prod (F_ProdNo),
    KEY ix_woutbacki_out (F_OutNo),
    KEY ix_woutbacki_base (F_BaseCode, F_BaseLine)
) ENGINE=InnoDB;

CREATE TABLE T_WItemChkOuth (
    F_ItemONo    BIGINT NOT NULL,
    F_ItemODate  DATETIME NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_ProviderNo VARCHAR(100) NOT NULL DEFAULT '',
    F_Remark     VARCHAR(255) NOT NULL DEFAULT '',
    F_Tabler     VARCHAR(100) NOT NULL DEFAULT '',
    F_TableDate  DATETIME NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_Source     SMALLINT NOT NULL DEFAULT 0,
    PRIMARY KEY (F_ItemONo)
) ENGINE=InnoDB;

CREATE TABLE t_witemchkouti (
    F_ItemONo       BIGINT NOT NULL,
    F_No            VARCHAR(100) NOT NULL,
    F_OrderOutNo    BIGINT NOT NULL DEFAULT 0,
    F_ProdNo        BIGINT NOT NULL DEFAULT 0,
    F_ItemNo        VARCHAR(100) NOT NULL DEFAULT '',
    F_OutQty        DOUBLE NOT NULL DEFAULT 0,
    F_ProdQty       DOUBLE NOT NULL DEFAULT 0,
    F_TotInQty      DOUBLE NOT NULL DEFAULT 0,
    F_OutCause      VARCHAR(255) NOT NULL DEFAULT '',
    F_InNo          BIGINT NOT NULL DEFAULT 0,
    F_PlaceID       VARCHAR(100) NOT NULL DEFAULT '',
    F_BackType      SMALLINT NOT NULL DEFAULT 0,
    F_StockPrice    DOUBLE NULL DEFAULT NULL,
    F_StockCurrency VARCHAR(100) NULL DEFAULT NULL,
    PRIMARY KEY (F_ItemONo, F_No),
    KEY ix_witemchkouti_order (F_OrderOutNo, F_ProdNo, F_ItemNo),
    KEY ix_witemchkouti_prod (F_ProdNo)
) ENGINE=InnoDB;

CREATE TABLE T_WTakeh (
    F_TakeNo   BIGINT NOT NULL,
    F_TakeDate DATETIME NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_ProdNo   BIGINT NOT NULL DEFAULT 0,
    F_Receiver VARCHAR(255) NOT NULL DEFAULT '',
    F_DepartNo VARCHAR(100) NOT NULL DEFAULT '',
    F_Property VARCHAR(255) NOT NULL DEFAULT '',
    F_Remark   VARCHAR(255) NOT NULL DEFAULT '',
    F_Status   SMALLINT NOT NULL DEFAULT 0,
    F_Source   SMALLINT NOT NULL DEFAULT 0,
    PRIMARY KEY (F_TakeNo),
    KEY ix_wtakeh_prod (F_ProdNo)
) ENGINE=InnoDB;

CREATE TABLE T_WTakei (
    F_TakeNo        BIGINT NOT NULL,
    F_ItemNo        VARCHAR(100) NOT NULL DEFAULT '',
    F_NeedQty       DOUBLE NOT NULL DEFAULT 0,
    F_AskQty        DOUBLE NOT NULL DEFAULT 0,
    F_AllowQty      DOUBLE NOT NULL DEFAULT 0,
    F_OverQty       DOUBLE NOT NULL DEFAULT 0,
    F_PlaceID       VARCHAR(100) NOT NULL DEFAULT '',
    F_No            SMALLINT NOT NULL DEFAULT 0,
    F_ProdNo        BIGINT NOT NULL DEFAULT 0,
    F_Issuer        VARCHAR(100) NOT NULL DEFAULT '',
    F_IssueDate     DATETIME NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_Remark        VARCHAR(255) NOT NULL DEFAULT '',
    F_StockPrice    DOUBLE NULL DEFAULT NULL,
    F_StockCurrency VARCHAR(100) NULL DEFAULT NULL,
    PRIMARY KEY (F_TakeNo, F_No),
    KEY ix_wtakei_prod (F_ProdNo, F_ItemNo)
) ENGINE=InnoDB;

CREATE TABLE T_WProdOuth (
    F_RetNo     BIGINT NOT NULL,
    F_RetDate   DATETIME NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_Sort      SMALLINT NOT NULL DEFAULT 0,
    F_DepartNo  VARCHAR(100) NOT NULL DEFAULT '',
    F_Remark    VARCHAR(255) NOT NULL DEFAULT '',
    F_RetMan    VARCHAR(255) NOT NULL DEFAULT '',
    F_Issuer    VARCHAR(100) NOT NULL DEFAULT '',
    F_IssueDate DATETIME NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_Status    SMALLINT NOT NULL DEFAULT 0,
    PRIMARY KEY (F_RetNo)
) ENGINE=InnoDB;

CREATE TABLE T_WProdOuti (
    F_RetNo         BIGINT NOT NULL,
    F_No            VARCHAR(100) NOT NULL,
    F_ProdNo        BIGINT NOT NULL DEFAULT 0,
    F_ItemNo        VARCHAR(100) NOT NULL DEFAULT '',
    F_RetQty        DOUBLE NOT NULL DEFAULT 0,
    F_RetBadQty     DOUBLE NOT NULL DEFAULT 0,
    F_InQty         DOUBLE NOT NULL DEFAULT 0,
    F_Remark        VARCHAR(255) NOT NULL DEFAULT '',
    F_PlaceID       VARCHAR(100) NOT NULL DEFAULT '',
    F_StockPrice    DOUBLE NULL DEFAULT NULL,
    F_StockCurrency VARCHAR(100) NULL DEFAULT NULL,
    PRIMARY KEY (F_RetNo, F_No),
    KEY ix_wprodouti_prod (F_ProdNo, F_ItemNo)
) ENGINE=InnoDB;

CREATE TABLE t_wscraph (
    F_ScrapNo   BIGINT NOT NULL,
    F_ScrapDate DATETIME NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_DepartNo  VARCHAR(100) NOT NULL DEFAULT '',
    F_Remark    VARCHAR(255) NOT NULL DEFAULT '',
    F_Tabler    VARCHAR(100) NOT NULL DEFAULT '',
    F_TableTime DATETIME NOT NULL DEFAULT '1899-12-30 00:00:00',
    PRIMARY KEY (F_ScrapNo),
    KEY ix_wscraph_date (F_ScrapDate)
) ENGINE=InnoDB;

CREATE TABLE t_wscrapi (
    F_ScrapNo       BIGINT NOT NULL,
    F_ItemNo        VARCHAR(100) NOT NULL,
    F_ScrapQty      DOUBLE NOT NULL DEFAULT 0,
    F_PlaceID       VARCHAR(100) NOT NULL DEFAULT '',
    F_Remark        VARCHAR(255) NOT NULL DEFAULT '',
    F_StockPrice    DOUBLE NULL DEFAULT NULL,
    F_StockCurrency VARCHAR(100) NULL DEFAULT NULL,
    PRIMARY KEY (F_ScrapNo, F_ItemNo)
) ENGINE=InnoDB;

CREATE TABLE T_WCheckh (
    F_ChkNo     BIGINT NOT NULL,
    F_ChkDate   DATETIME NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_ChkMode   SMALLINT NOT NULL DEFAULT 0,
    F_Remark    VARCHAR(255) NOT NULL DEFAULT '',
    F_Tabler    VARCHAR(100) NOT NULL DEFAULT '',
    F_TableTime DATETIME NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_Flags     SMALLINT NOT NULL DEFAULT 0,
    PRIMARY KEY (F_ChkNo)
) ENGINE=InnoDB;

-- A line is one item at one place; F_No is only its position.
CREATE TABLE T_WChecki (
    F_ChkNo         BIGINT NOT NULL,
    F_ItemNo        VARCHAR(100) NOT NULL,
    F_Type          VARCHAR(100) NOT NULL DEFAULT '',
    F_PlaceID       VARCHAR(100) NOT NULL,
    F_EmpID         VARCHAR(100) NOT NULL DEFAULT '',
    F_AccQty        DOUBLE NOT NULL DEFAULT 0,
    F_ChkQty        DOUBLE NOT NULL DEFAULT 0,
    F_No            VARCHAR(100) NOT NULL DEFAULT '',
    F_NoPoStockQty  DOUBLE NOT NULL DEFAULT 0,
    F_StockPrice    DOUBLE NULL DEFAULT NULL,
    F_StockCurrency VARCHAR(100) NULL DEFAULT NULL,
    PRIMARY KEY (F_ChkNo, F_ItemNo, F_PlaceID),
    KEY ix_wchecki_no (F_ChkNo, F_No)
) ENGINE=InnoDB;
