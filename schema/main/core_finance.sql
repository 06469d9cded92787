-- Finance: receivable and payable statements with their goods (i), return (s) and
-- other-charge (v) lines; settlement settings and prepayments of customers and suppliers; the
-- start month of cost accounting.

-- One statement per customer and statement date.
CREATE TABLE T_FShouldReceiveh (
    F_AccNo      BIGINT NOT NULL,
    F_AccDate    DATE NOT NULL DEFAULT '1899-12-30',
    F_TableTime  DATETIME NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_RecDate    DATE NOT NULL DEFAULT '1899-12-30',
    F_CustNo     VARCHAR(100) NOT NULL DEFAULT '',
    F_CurrencyID VARCHAR(100) NOT NULL DEFAULT '',
    F_SumPrice   DOUBLE NOT NULL DEFAULT 0,
    F_MustPay    DOUBLE NOT NULL DEFAULT 0,
    F_Remark     VARCHAR(255) NOT NULL DEFAULT '',
    F_PayOK      SMALLINT NOT NULL DEFAULT 0,
    PRIMARY KEY (F_AccNo),
    UNIQUE KEY ix_fshouldreceiveh_cust (F_CustNo, F_AccDate),
    KEY ix_fshouldreceiveh_date (F_AccDate)
) ENGINE=InnoDB;

-- One line per statement, shipping note and order key (the batch, or the sales order
-- number followed by its line number).
CREATE TABLE T_FShouldReceivei (
    F_AccNo       BIGINT NOT NULL,
    F_OutNo       BIGINT NOT NULL,
    F_ProdNo      BIGINT NOT NULL,
    F_COrderNo    VARCHAR(100) NOT NULL DEFAULT '',
    F_CItemNo     VARCHAR(100) NOT NULL DEFAULT '',
    F_ItemNo      VARCHAR(100) NOT NULL DEFAULT '',
    F_Qty         DOUBLE NOT NULL DEFAULT 0,
    F_CurrencyID  VARCHAR(100) NOT NULL DEFAULT '',
    F_Price       DOUBLE NOT NULL DEFAULT 0,
    F_Value       DOUBLE NOT NULL DEFAULT 0,
    F_Remark      VARCHAR(255) NOT NULL DEFAULT '',
    F_PaySumPrice DOUBLE NOT NULL DEFAULT 0,
    PRIMARY KEY (F_AccNo, F_OutNo, F_ProdNo),
    KEY ix_fshouldreceivei_out (F_OutNo),
    KEY ix_fshouldreceivei_prod (F_ProdNo),
    KEY ix_fshouldreceivei_corder (F_COrderNo)
) ENGINE=InnoDB;

CREATE TABLE T_FShouldReceives (
    F_AccNo      BIGINT NOT NULL,
    F_OutbkNo    BIGINT NOT NULL,
    F_ProdNo     BIGINT NOT NULL,
    F_COrderNo   VARCHAR(100) NOT NULL DEFAULT '',
    F_CItemNo    VARCHAR(100) NOT NULL DEFAULT '',
    F_ItemNo     VARCHAR(100) NOT NULL DEFAULT '',
    F_Qty        DOUBLE NOT NULL DEFAULT 0,
    F_CurrencyID VARCHAR(100) NOT NULL DEFAULT '',
    F_Price      DOUBLE NOT NULL DEFAULT 0,
    F_Value      DOUBLE NOT NULL DEFAULT 0,
    F_Remark     VARCHAR(255) NOT NULL DEFAULT '',
    PRIMARY KEY (F_AccNo, F_OutbkNo, F_ProdNo),
    KEY ix_fshouldreceives_outbk (F_OutbkNo)
) ENGINE=InnoDB;

-- A freight line is named "O" or "B" followed by the note number.
CREATE TABLE T_FShouldReceivev (
    F_AccNo      BIGINT NOT NULL,
    F_No         SMALLINT NOT NULL DEFAULT 0,
    F_Name       VARCHAR(255) NOT NULL DEFAULT '',
    F_Value      DOUBLE NOT NULL DEFAULT 0,
    F_CurrencyID VARCHAR(100) NOT NULL DEFAULT '',
    F_Sort       SMALLINT NOT NULL DEFAULT 0,
    F_Remark     VARCHAR(255) NOT NULL DEFAULT '',
    PRIMARY KEY (F_AccNo, F_No),
    KEY ix_fshouldreceivev_name (F_Name)
) ENGINE=InnoDB;

-- One statement per supplier and pay date.
CREATE TABLE T_FShouldPayh (
    F_AccNo      BIGINT NOT NULL,
    F_AccDate    DATE NOT NULL DEFAULT '1899-12-30',
    F_PayDate    DATE NOT NULL DEFAULT '1899-12-30',
    F_ProviderNo VARCHAR(100) NOT NULL DEFAULT '',
    F_CurrencyID VARCHAR(100) NOT NULL DEFAULT '',
    F_SumPrice   DOUBLE NOT NULL DEFAULT 0,
    F_MustPay    DOUBLE NOT NULL DEFAULT 0,
    F_Remark     VARCHAR(255) NOT NULL DEFAULT '',
    F_TableTime  DATETIME NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_PayOK      SMALLINT NOT NULL DEFAULT 0,
    PRIMARY KEY (F_AccNo),
    UNIQUE KEY ix_fshouldpayh_provider (F_ProviderNo, F_PayDate),
    KEY ix_fshouldpayh_date (F_PayDate),
    KEY ix_fshouldpayh_accdate (F_AccDate)
) ENGINE=InnoDB;

CREATE TABLE T_FShouldPayi (
    F_AccNo       BIGINT NOT NULL,
    F_ItemINo     BIGINT NOT NULL,
    F_PurNo       BIGINT NOT NULL,
    F_ItemNo      VARCHAR(100) NOT NULL,
    F_Qty         DOUBLE NOT NULL DEFAULT 0,
    F_CurrencyID  VARCHAR(100) NOT NULL DEFAULT '',
    F_Price       DOUBLE NOT NULL DEFAULT 0,
    F_Value       DOUBLE NOT NULL DEFAULT 0,
    F_Remark      VARCHAR(255) NOT NULL DEFAULT '',
    F_PaySumPrice DOUBLE NOT NULL DEFAULT 0,
    F_ReqPrice    DOUBLE NOT NULL DEFAULT 0,
    F_ReqQty      DOUBLE NOT NULL DEFAULT 0,
    F_ActPrice    DOUBLE NOT NULL DEFAULT 0,
    F_ActQty      DOUBLE NOT NULL DEFAULT 0,
    PRIMARY KEY (F_AccNo, F_ItemINo, F_PurNo, F_ItemNo),
    KEY ix_fshouldpayi_itemino (F_ItemINo),
    KEY ix_fshouldpayi_pur (F_PurNo, F_ItemNo)
) ENGINE=InnoDB;

CREATE TABLE T_FShouldPays (
    F_AccNo      BIGINT NOT NULL,
    F_BackNo     BIGINT NOT NULL,
    F_PurNo      BIGINT NOT NULL,
    F_ItemNo     VARCHAR(100) NOT NULL,
    F_BackQty    DOUBLE NOT NULL DEFAULT 0,
    F_CurrencyID VARCHAR(100) NOT NULL DEFAULT '',
    F_Price      DOUBLE NOT NULL DEFAULT 0,
    F_Value      DOUBLE NOT NULL DEFAULT 0,
    F_Remark     VARCHAR(255) NOT NULL DEFAULT '',
    PRIMARY KEY (F_AccNo, F_BackNo, F_PurNo, F_ItemNo),
    KEY ix_fshouldpays_back (F_BackNo)
) ENGINE=InnoDB;

-- A freight line is named "I" or "B" followed by the note number.
CREATE TABLE T_FShouldPayv LIKE T_FShouldReceivev;

CREATE TABLE T_FCustSet (
    F_CustNo       VARCHAR(100) NOT NULL,
    F_SettleAccDay SMALLINT NOT NULL DEFAULT 0,
    F_PayDay       SMALLINT NOT NULL DEFAULT 0,
    F_FContacter   VARCHAR(60) NOT NULL DEFAULT '',
    F_Tel          VARCHAR(60) NOT NULL DEFAULT '',
    F_Remark       VARCHAR(100) NOT NULL DEFAULT '',
    PRIMARY KEY (F_CustNo)
) ENGINE=InnoDB;

CREATE TABLE T_FSuppSet (
    F_ProviderNo   VARCHAR(20) NOT NULL,
    F_SettleAccDay SMALLINT NOT NULL DEFAULT 0,
    F_PayDay       SMALLINT NOT NULL DEFAULT 0,
    F_FContacter   VARCHAR(60) NOT NULL DEFAULT '',
    F_Tel          VARCHAR(60) NOT NULL DEFAULT '',
    F_Remark       VARCHAR(100) NOT NULL DEFAULT '',
    PRIMARY KEY (F_ProviderNo)
) ENGINE=InnoDB;

CREATE TABLE T_FCustPreMoney (
    F_CustNo     VARCHAR(100) NOT NULL,
    F_COrderNo   VARCHAR(99) NOT NULL,
    F_CurrencyID VARCHAR(100) NOT NULL DEFAULT '',
    F_PreMoney   DOUBLE NOT NULL DEFAULT 0,
    F_PayDate    DATE NOT NULL DEFAULT '1899-12-30',
    PRIMARY KEY (F_CustNo, F_COrderNo)
) ENGINE=InnoDB;

-- F_PurNo is a purchase order number or, for an outsourcing supplier, an outsourcing order number.
CREATE TABLE T_FSuppPreMoney (
    F_ProviderNo VARCHAR(100) NOT NULL,
    F_PurNo      BIGINT NOT NULL,
    F_CurrencyID VARCHAR(100) NOT NULL DEFAULT '',
    F_PreMoney   DOUBLE NOT NULL DEFAULT 0,
    F_PayDate    DATE NOT NULL DEFAULT '1899-12-30',
    PRIMARY KEY (F_ProviderNo, F_PurNo)
) ENGINE=InnoDB;

CREATE TABLE T_FCostYMSet (
    F_CostYMSet DATE NOT NULL,
    PRIMARY KEY (F_CostYMSet)
) ENGINE=InnoDB;
