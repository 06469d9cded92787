-- Engineering module: the item master and its sub-type tables, bills of materials with their
-- approval state, engineering sheets and the sheet-item templates of product types.

-- One row per material, semi-finished or finished product. The five keeper columns and the
-- attachment number are null in a row written without them: the keeper query lists an item
-- with a null keeper as not yet maintained, and a null attachment number reads as "0".
CREATE TABLE T_EItem (
    F_ItemNo       VARCHAR(49)  NOT NULL,
    F_Type         VARCHAR(49)  NOT NULL DEFAULT '',
    F_ChildType    VARCHAR(60)  NOT NULL DEFAULT '',
    F_ItemName     VARCHAR(99)  NOT NULL DEFAULT '',
    F_ItemDesc     VARCHAR(254) NOT NULL DEFAULT '',
    F_Waste        DOUBLE       NOT NULL DEFAULT 0,
    F_Unit         VARCHAR(60)  NOT NULL DEFAULT '',
    F_VerNo        VARCHAR(49)  NOT NULL DEFAULT '',
    F_Timber       VARCHAR(49)  NOT NULL DEFAULT '',
    F_DeForm       VARCHAR(49)  NOT NULL DEFAULT '',
    F_LeadDay      SMALLINT     NOT NULL DEFAULT 0,
    F_Layers       SMALLINT     NOT NULL DEFAULT 0,
    F_UntWeight    DOUBLE       NOT NULL DEFAULT 0,
    F_CustNo       VARCHAR(20)  NOT NULL DEFAULT '',
    F_CItemNo      VARCHAR(49)  NOT NULL DEFAULT '',
    F_CItemDesc    VARCHAR(254) NOT NULL DEFAULT '',
    F_Remark       VARCHAR(199) NOT NULL DEFAULT '',
    F_UWUnit       VARCHAR(60)  NOT NULL DEFAULT '',
    F_UserID       VARCHAR(99)  NOT NULL DEFAULT '',
    F_ModifyTime   DATETIME     NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_PlaceID      VARCHAR(49)  NULL,
    F_WEmpID       VARCHAR(49)  NULL,
    F_WSendOuterID VARCHAR(60)  NULL,
    F_QCheckerID   VARCHAR(60)  NULL,
    F_BuyerID      VARCHAR(19)  NULL,
    F_InvItem      SMALLINT     NOT NULL DEFAULT 0,
    F_SellItem     SMALLINT     NOT NULL DEFAULT 0,
    F_PurItem      SMALLINT     NOT NULL DEFAULT 0,
    F_AsseItem     SMALLINT     NOT NULL DEFAULT 0,
    F_CardCode     VARCHAR(20)  NOT NULL DEFAULT '',
    F_SuppCardNum  VARCHAR(49)  NOT NULL DEFAULT '',
    F_PurVat       VARCHAR(49)  NOT NULL DEFAULT '',
    F_SellVat      VARCHAR(49)  NOT NULL DEFAULT '',
    F_AsseDepart   VARCHAR(99)  NOT NULL DEFAULT '',
    F_PurLong      DOUBLE       NOT NULL DEFAULT 0,
    F_PurWidth     DOUBLE       NOT NULL DEFAULT 0,
    F_PurHeight    DOUBLE       NOT NULL DEFAULT 0,
    F_PurWeight    DOUBLE       NOT NULL DEFAULT 0,
    F_SellLong     DOUBLE       NOT NULL DEFAULT 0,
    F_SellWidth    DOUBLE       NOT NULL DEFAULT 0,
    F_SellHeight   DOUBLE       NOT NULL DEFAULT 0,
    F_SellWeight   DOUBLE       NOT NULL DEFAULT 0,
    F_AsseDate     DATETIME     NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_AsseDisCount DOUBLE       NOT NULL DEFAULT 0,
    F_AsseUMonth   DOUBLE       NOT NULL DEFAULT 0,
    F_AsseValue    DOUBLE       NOT NULL DEFAULT 0,
    F_AsseDValue   DOUBLE       NOT NULL DEFAULT 0,
    F_AsseYear     DOUBLE       NOT NULL DEFAULT 0,
    F_AsseDsum     DOUBLE       NOT NULL DEFAULT 0,
    F_AsseYValue   DOUBLE       NOT NULL DEFAULT 0,
    F_AsseTValue   DOUBLE       NOT NULL DEFAULT 0,
    F_Check        VARCHAR(49)  NOT NULL DEFAULT '',
    F_Picture      VARCHAR(254) NOT NULL DEFAULT '',
    F_Attach       VARCHAR(19)  NULL,
    F_ItemBtch     SMALLINT     NOT NULL DEFAULT 0,
    F_StockPrice   DOUBLE       NOT NULL DEFAULT 0,
    F_PrcrmntMtd   SMALLINT     NOT NULL DEFAULT 0,
    PRIMARY KEY (F_ItemNo),
    KEY ix_eitem_type (F_Type),
    KEY ix_eitem_itemname (F_ItemName),
    KEY ix_eitem_custno (F_CustNo)
) ENGINE=InnoDB;

CREATE TABLE T_EGoodsType (
    F_ID        VARCHAR(60) NOT NULL,
    F_GoodsType VARCHAR(60) NOT NULL DEFAULT '',
    PRIMARY KEY (F_ID)
) ENGINE=InnoDB;

CREATE TABLE T_EHalfGType (
    F_ID        VARCHAR(60) NOT NULL,
    F_HalfGtype VARCHAR(60) NOT NULL DEFAULT '',
    PRIMARY KEY (F_ID)
) ENGINE=InnoDB;

CREATE TABLE T_EPartType (
    F_ID       VARCHAR(60) NOT NULL,
    F_PartType VARCHAR(60) NOT NULL DEFAULT '',
    PRIMARY KEY (F_ID)
) ENGINE=InnoDB;

-- Single-level bill of materials: one line per product and part.
CREATE TABLE T_EBom (
    F_GoodsNo   VARCHAR(49)  NOT NULL,
    F_PartNo    VARCHAR(49)  NOT NULL,
    F_Dosage    DOUBLE       NOT NULL DEFAULT 0,
    F_Waste     DOUBLE       NOT NULL DEFAULT 0,
    F_Remark    VARCHAR(199) NOT NULL DEFAULT '',
    F_LeadDay   SMALLINT     NOT NULL DEFAULT 0,
    F_StartDate DATETIME     NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_EndDate   DATETIME     NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_RowFree1  VARCHAR(99)  NOT NULL DEFAULT '',
    F_RowFree2  VARCHAR(99)  NOT NULL DEFAULT '',
    F_RowFree3  VARCHAR(99)  NOT NULL DEFAULT '',
    F_RowFree4  VARCHAR(99)  NOT NULL DEFAULT '',
    F_RowFree5  VARCHAR(99)  NOT NULL DEFAULT '',
    PRIMARY KEY (F_GoodsNo, F_PartNo),
    KEY ix_ebom_partno (F_PartNo)
) ENGINE=InnoDB;

-- Saved, audited and approved state of a product's bill of materials.
CREATE TABLE T_EBOMCheck (
    F_GoodsNo     VARCHAR(49) NOT NULL,
    F_Tabler      VARCHAR(99) NOT NULL DEFAULT '',
    F_TableTime   DATETIME    NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_Checker     VARCHAR(99) NOT NULL DEFAULT '',
    F_CheckerTime DATETIME    NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_Approve     VARCHAR(99) NOT NULL DEFAULT '',
    F_ApproveTime DATETIME    NOT NULL DEFAULT '1899-12-30 00:00:00',
    PRIMARY KEY (F_GoodsNo)
) ENGINE=InnoDB;

-- Engineering sheet header; its two pictures are kept in the picture database.
CREATE TABLE T_EProjecth (
    F_ItemNo VARCHAR(49)  NOT NULL,
    F_Remark VARCHAR(199) NOT NULL DEFAULT '',
    PRIMARY KEY (F_ItemNo)
) ENGINE=InnoDB;

CREATE TABLE T_EProjecti (
    F_GoodsNo  VARCHAR(49)  NOT NULL,
    F_PartNo   VARCHAR(49)  NOT NULL,
    F_Dosage   DOUBLE       NOT NULL DEFAULT 0,
    F_Waste    DOUBLE       NOT NULL DEFAULT 0,
    F_Remark   VARCHAR(199) NOT NULL DEFAULT '',
    F_RowFree1 VARCHAR(99)  NOT NULL DEFAULT '',
    F_RowFree2 VARCHAR(99)  NOT NULL DEFAULT '',
    F_RowFree3 VARCHAR(99)  NOT NULL DEFAULT '',
    F_RowFree4 VARCHAR(99)  NOT NULL DEFAULT '',
    F_RowFree5 VARCHAR(99)  NOT NULL DEFAULT '',
    PRIMARY KEY (F_GoodsNo, F_PartNo)
) ENGINE=InnoDB;

CREATE TABLE T_EProjects (
    F_ItemNo   VARCHAR(49)  NOT NULL,
    F_No       SMALLINT     NOT NULL,
    F_ProjItem VARCHAR(99)  NOT NULL DEFAULT '',
    F_ProjDesc VARCHAR(254) NOT NULL DEFAULT '',
    PRIMARY KEY (F_ItemNo, F_No)
) ENGINE=InnoDB;

CREATE TABLE T_EProjectv (
    F_ItemNo  VARCHAR(49) NOT NULL,
    F_No      SMALLINT    NOT NULL,
    F_MoDesc  VARCHAR(19) NOT NULL DEFAULT '',
    F_MoDate  DATETIME    NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_MoDifer VARCHAR(19) NOT NULL DEFAULT '',
    PRIMARY KEY (F_ItemNo, F_No)
) ENGINE=InnoDB;

CREATE TABLE T_EProSort (
    F_GoodsType VARCHAR(60) NOT NULL,
    F_No        SMALLINT    NOT NULL,
    F_ProjItem  VARCHAR(99) NOT NULL DEFAULT '',
    PRIMARY KEY (F_GoodsType, F_No)
) ENGINE=InnoDB;
