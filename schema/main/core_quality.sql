-- Quality module: incoming inspection notes, defect codes, inspectors, acceptance methods,
-- customer complaints and supplier problem notices.

CREATE TABLE T_QItemh (
    F_ChkItemINo   BIGINT      NOT NULL,
    F_ChkItemIDate DATETIME    NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_DepartNo     VARCHAR(60) NOT NULL DEFAULT '',
    F_Tabler       VARCHAR(99) NOT NULL DEFAULT '',
    F_TablerTime   DATETIME    NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_QType        SMALLINT    NOT NULL DEFAULT 0,
    PRIMARY KEY (F_ChkItemINo),
    KEY ix_qitemh_chkitemidate (F_ChkItemIDate),
    KEY ix_qitemh_departno (F_DepartNo)
) ENGINE=InnoDB;

CREATE TABLE T_QItemi (
    F_ChkItemINo BIGINT       NOT NULL,
    F_ProdNo     BIGINT       NOT NULL DEFAULT 0,
    F_WoNo       BIGINT       NOT NULL DEFAULT 0,
    F_OrderOutNo BIGINT       NOT NULL DEFAULT 0,
    F_PurNo      BIGINT       NOT NULL DEFAULT 0,
    F_ItemNo     VARCHAR(49)  NOT NULL DEFAULT '',
    F_Type       VARCHAR(49)  NOT NULL DEFAULT '',
    F_SendQty    DOUBLE       NOT NULL DEFAULT 0,
    F_AllowQty   DOUBLE       NOT NULL DEFAULT 0,
    F_ItemINo    BIGINT       NOT NULL DEFAULT 0,
    F_Remark     VARCHAR(199) NOT NULL DEFAULT '',
    F_No         VARCHAR(10)  NOT NULL,
    F_BadNo      VARCHAR(60)  NOT NULL DEFAULT '',
    F_BadQty     DOUBLE       NOT NULL DEFAULT 0,
    F_WaitTestNo BIGINT       NOT NULL DEFAULT 0,
    F_QCheckerID VARCHAR(60)  NOT NULL DEFAULT '',
    F_TestMode   VARCHAR(49)  NOT NULL DEFAULT '',
    -- outgoing judgement read by the inspection report, 0 failed; NULL reads as passed
    F_OqcDecide  SMALLINT     NULL,
    PRIMARY KEY (F_ChkItemINo, F_No),
    KEY ix_qitemi_waittestno (F_WaitTestNo, F_ItemNo),
    KEY ix_qitemi_prodno (F_ProdNo),
    KEY ix_qitemi_itemno (F_ItemNo),
    KEY ix_qitemi_badno (F_BadNo)
) ENGINE=InnoDB;

CREATE TABLE T_QBadCode (
    F_BadNo   VARCHAR(60) NOT NULL,
    F_BadName VARCHAR(99) NOT NULL DEFAULT '',
    PRIMARY KEY (F_BadNo)
) ENGINE=InnoDB;

CREATE TABLE T_QCheck (
    F_QCheckerID       VARCHAR(60) NOT NULL,
    F_QCheckerName_1st VARCHAR(99) NOT NULL DEFAULT '',
    PRIMARY KEY (F_QCheckerID)
) ENGINE=InnoDB;

CREATE TABLE T_QTestMode (
    F_TestMode VARCHAR(19) NOT NULL,
    PRIMARY KEY (F_TestMode)
) ENGINE=InnoDB;

-- Customer complaints.
CREATE TABLE t_qcustadvice (
    F_CompNo    BIGINT       NOT NULL,
    F_CompTime  DATETIME     NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_Custno    VARCHAR(20)  NOT NULL DEFAULT '',
    F_ItemNo    VARCHAR(49)  NOT NULL DEFAULT '',
    F_CompDesc  TEXT         NOT NULL DEFAULT '',
    F_ReplyDate DATETIME     NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_AskDesc   TEXT         NOT NULL DEFAULT '',
    F_Remark    VARCHAR(199) NOT NULL DEFAULT '',
    F_QcAd      TEXT         NOT NULL DEFAULT '',
    F_EngAd     TEXT         NOT NULL DEFAULT '',
    F_PurAd     TEXT         NOT NULL DEFAULT '',
    F_StockAd   TEXT         NOT NULL DEFAULT '',
    PRIMARY KEY (F_CompNo),
    KEY ix_qcustadvice_custno (F_Custno),
    KEY ix_qcustadvice_itemno (F_ItemNo)
) ENGINE=InnoDB;

-- Supplier problem notices: the complaint's columns with the supplier in F_ProviderNo.
CREATE TABLE t_qprovideradvice (
    F_CompNo     BIGINT       NOT NULL,
    F_CompTime   DATETIME     NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_ProviderNo VARCHAR(20)  NOT NULL DEFAULT '',
    F_ItemNo     VARCHAR(49)  NOT NULL DEFAULT '',
    F_CompDesc   TEXT         NOT NULL DEFAULT '',
    F_ReplyDate  DATETIME     NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_AskDesc    TEXT         NOT NULL DEFAULT '',
    F_Remark     VARCHAR(199) NOT NULL DEFAULT '',
    F_QcAd       TEXT         NOT NULL DEFAULT '',
    F_EngAd      TEXT         NOT NULL DEFAULT '',
    F_PurAd      TEXT         NOT NULL DEFAULT '',
    F_StockAd    TEXT         NOT NULL DEFAULT '',
    PRIMARY KEY (F_CompNo),
    KEY ix_qprovideradvice_providerno (F_ProviderNo),
    KEY ix_qprovideradvice_itemno (F_ItemNo)
) ENGINE=InnoDB;
