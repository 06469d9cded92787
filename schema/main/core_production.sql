-- Production module: manufacturing notices, repair notes, non-batch requisitions, production
-- scrap notes and material takers.

CREATE TABLE T_MMakePlanh (
    F_WoNo         BIGINT       NOT NULL,
    F_WoDate       DATETIME     NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_ProdNo       BIGINT       NOT NULL DEFAULT 0,
    F_CustNo       VARCHAR(20)  NOT NULL DEFAULT '',
    F_ItemNo       VARCHAR(49)  NOT NULL DEFAULT '',
    F_DepartmentID VARCHAR(60)  NOT NULL DEFAULT '',
    F_OrdQty       DOUBLE       NOT NULL DEFAULT 0,
    F_PrdCan       DOUBLE       NOT NULL DEFAULT 0,
    F_ProdQty      DOUBLE       NOT NULL DEFAULT 0,
    F_ProdDate     DATETIME     NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_OutQty       DOUBLE       NOT NULL DEFAULT 0,
    F_OutDate      DATETIME     NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_Remark       VARCHAR(199) NOT NULL DEFAULT '',
    F_PrdType      SMALLINT     NOT NULL DEFAULT 0,
    F_MustDate     DATETIME     NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_ActDate      DATETIME     NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_Decide       VARCHAR(19)  NOT NULL DEFAULT '',
    F_DecDate      DATETIME     NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_HeadFree1    VARCHAR(99)  NOT NULL DEFAULT '',
    F_HeadFree2    VARCHAR(99)  NOT NULL DEFAULT '',
    F_HeadFree3    VARCHAR(99)  NOT NULL DEFAULT '',
    F_HeadFree4    VARCHAR(99)  NOT NULL DEFAULT '',
    F_HeadFree5    VARCHAR(99)  NOT NULL DEFAULT '',
    F_Status       SMALLINT     NOT NULL DEFAULT 0,
    PRIMARY KEY (F_WoNo),
    KEY ix_mmakeplanh_prodno (F_ProdNo),
    KEY ix_mmakeplanh_itemno (F_ItemNo),
    KEY ix_mmakeplanh_custno (F_CustNo),
    KEY ix_mmakeplanh_wodate (F_WoDate)
) ENGINE=InnoDB;

CREATE TABLE T_MMakePlani (
    F_WoNo     BIGINT       NOT NULL,
    F_ItemNo   VARCHAR(49)  NOT NULL,
    F_Dosage   DOUBLE       NOT NULL DEFAULT 0,
    F_Waste    DOUBLE       NOT NULL DEFAULT 0,
    F_NeedQty  DOUBLE       NOT NULL DEFAULT 0,
    F_Remark   VARCHAR(199) NOT NULL DEFAULT '',
    F_RowFree1 VARCHAR(99)  NOT NULL DEFAULT '',
    F_RowFree2 VARCHAR(99)  NOT NULL DEFAULT '',
    F_RowFree3 VARCHAR(99)  NOT NULL DEFAULT '',
    F_RowFree4 VARCHAR(99)  NOT NULL DEFAULT '',
    F_RowFree5 VARCHAR(99)  NOT NULL DEFAULT '',
    PRIMARY KEY (F_WoNo, F_ItemNo),
    KEY ix_mmakeplani_itemno (F_ItemNo)
) ENGINE=InnoDB;

CREATE TABLE T_MMakePlans (
    F_WoNo     BIGINT       NOT NULL,
    F_No       SMALLINT     NOT NULL,
    F_ProjItem VARCHAR(99)  NOT NULL DEFAULT '',
    F_ProjDesc VARCHAR(254) NOT NULL DEFAULT '',
    F_StdValue VARCHAR(99)  NOT NULL DEFAULT '',
    F_Decide   VARCHAR(19)  NOT NULL DEFAULT '',
    PRIMARY KEY (F_WoNo, F_No)
) ENGINE=InnoDB;

CREATE TABLE t_mrepairh (
    F_RepairNo     BIGINT       NOT NULL,
    F_RepairDate   DATETIME     NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_DepartmentID VARCHAR(60)  NOT NULL DEFAULT '',
    F_Remark       VARCHAR(199) NOT NULL DEFAULT '',
    F_Tabler       VARCHAR(99)  NOT NULL DEFAULT '',
    F_TableTime    DATETIME     NOT NULL DEFAULT '1899-12-30 00:00:00',
    PRIMARY KEY (F_RepairNo),
    KEY ix_mrepairh_repairdate (F_RepairDate)
) ENGINE=InnoDB;

-- One line per note and item; the repair window addresses a line by note and batch.
CREATE TABLE t_mrepairi (
    F_RepairNo  BIGINT       NOT NULL,
    F_ProdNo    BIGINT       NOT NULL DEFAULT 0,
    F_ItemNo    VARCHAR(60)  NOT NULL,
    F_RepairQty DOUBLE       NOT NULL DEFAULT 0,
    F_Remark    VARCHAR(199) NOT NULL DEFAULT '',
    F_InNo      BIGINT       NOT NULL DEFAULT 0,
    PRIMARY KEY (F_RepairNo, F_ItemNo),
    KEY ix_mrepairi_prodno (F_ProdNo)
) ENGINE=InnoDB;

CREATE TABLE t_mreqbuyh (
    F_ReqNo        BIGINT       NOT NULL,
    F_ReqDate      DATETIME     NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_ReqNote      VARCHAR(199) NOT NULL DEFAULT '',
    F_UserID       VARCHAR(99)  NOT NULL DEFAULT '',
    F_DepartmentID VARCHAR(60)  NOT NULL DEFAULT '',
    PRIMARY KEY (F_ReqNo),
    KEY ix_mreqbuyh_reqdate (F_ReqDate)
) ENGINE=InnoDB;

-- A line taken over from a sales order carries the order number in F_Remark.
CREATE TABLE T_MReqBuyi (
    F_ReqNo       BIGINT       NOT NULL,
    F_ItemNo      VARCHAR(60)  NOT NULL,
    F_ReqQty      DOUBLE       NOT NULL DEFAULT 0,
    F_Remark      VARCHAR(199) NOT NULL DEFAULT '',
    F_DeliverDate DATETIME     NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_PurQtySum   DOUBLE       NOT NULL DEFAULT 0,
    PRIMARY KEY (F_ReqNo, F_ItemNo),
    KEY ix_mreqbuyi_itemno (F_ItemNo, F_Remark)
) ENGINE=InnoDB;

-- The notice and batch numbers are held as text; a note saved without them reads "0".
CREATE TABLE T_MScraph (
    F_ScrapNo      BIGINT       NOT NULL,
    F_ScrapDate    DATETIME     NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_DepartmentId VARCHAR(60)  NOT NULL DEFAULT '',
    F_Remark       VARCHAR(199) NOT NULL DEFAULT '',
    F_Tabler       VARCHAR(99)  NOT NULL DEFAULT '',
    F_TableTime    DATETIME     NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_WoNo         VARCHAR(49)  NULL DEFAULT NULL,
    F_ProdNo       VARCHAR(49)  NULL DEFAULT NULL,
    PRIMARY KEY (F_ScrapNo),
    KEY ix_mscraph_scrapdate (F_ScrapDate),
    KEY ix_mscraph_prodno (F_ProdNo)
) ENGINE=InnoDB;

CREATE TABLE T_MScrapi (
    F_ScrapNo  BIGINT       NOT NULL,
    F_ItemNo   VARCHAR(60)  NOT NULL,
    F_ScrapQty DOUBLE       NOT NULL DEFAULT 0,
    F_Remark   VARCHAR(199) NOT NULL DEFAULT '',
    PRIMARY KEY (F_ScrapNo, F_ItemNo)
) ENGINE=InnoDB;

CREATE TABLE T_MTaker (
    F_TakerID       VARCHAR(60) NOT NULL,
    F_TakerName_1st VARCHAR(99) NOT NULL DEFAULT '',
    PRIMARY KEY (F_TakerID)
) ENGINE=InnoDB;
