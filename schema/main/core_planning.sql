-- Planning module, all keyed by the order batch: order requirements, order review sheets, and
-- the MRP header and component rows.

CREATE TABLE T_POrder (
    F_ProdNo      BIGINT      NOT NULL,
    F_OrderMode   VARCHAR(49) NOT NULL DEFAULT '',
    F_OrderNO     BIGINT      NOT NULL DEFAULT 0,
    F_OrderOutNo  BIGINT      NOT NULL DEFAULT 0,
    F_ItemNo      VARCHAR(49) NOT NULL DEFAULT '',
    F_CustNo      VARCHAR(20) NOT NULL DEFAULT '',
    F_COrderNO    VARCHAR(99) NOT NULL DEFAULT '',
    F_InQty       DOUBLE      NOT NULL DEFAULT 0,
    F_InDate      DATETIME    NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_OutQty      DOUBLE      NOT NULL DEFAULT 0,
    F_OutDate     DATETIME    NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_Outbkqty    DOUBLE      NOT NULL DEFAULT 0,
    F_BalQty      DOUBLE      NOT NULL DEFAULT 0,
    F_OrdQty      DOUBLE      NOT NULL DEFAULT 0,
    F_DeliverDate DATETIME    NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_ProdQty     DOUBLE      NOT NULL DEFAULT 0,
    F_ProdDate    DATETIME    NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_Status      SMALLINT    NOT NULL DEFAULT 0,
    F_SalerID     VARCHAR(60) NOT NULL DEFAULT '',
    F_WoNo        BIGINT      NOT NULL DEFAULT 0,
    PRIMARY KEY (F_ProdNo),
    KEY ix_porder_orderno (F_OrderNO),
    KEY ix_porder_itemno (F_ItemNo),
    KEY ix_porder_custno (F_CustNo),
    KEY ix_porder_deliverdate (F_DeliverDate)
) ENGINE=InnoDB;

-- A new sheet holds the eight order columns; each department's columns stay NULL until it
-- signs, which the review reads as undecided.
CREATE TABLE T_POrderChk (
    F_ProdNo      BIGINT      NOT NULL,
    F_OrderNo     BIGINT      NOT NULL DEFAULT 0,
    F_ItemNo      VARCHAR(49) NOT NULL DEFAULT '',
    F_CustNo      VARCHAR(20) NOT NULL DEFAULT '',
    F_CorderNo    VARCHAR(99) NOT NULL DEFAULT '',
    F_CItemNo     VARCHAR(60) NOT NULL DEFAULT '',
    F_OrderCount  DOUBLE      NOT NULL DEFAULT 0,
    F_DeliverDate DATETIME    NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_BStradCon   SMALLINT    NULL,
    F_BSNote      TEXT        NULL,
    F_BSAlertNote TEXT        NULL,
    F_BSChecker   VARCHAR(99) NULL,
    F_BSCheckTime DATETIME    NULL,
    F_EGAdmit     SMALLINT    NULL,
    F_EGModel     SMALLINT    NULL,
    F_EGNote      TEXT        NULL,
    F_EGChecker   VARCHAR(99) NULL,
    F_EGCheckTime DATETIME    NULL,
    F_WIFill      DOUBLE      NULL,
    F_WIEndtime   DATETIME    NULL,
    F_WPStock     DOUBLE      NULL,
    F_WPEndTime   DATETIME    NULL,
    F_WINote      TEXT        NULL,
    F_WIChecker   VARCHAR(99) NULL,
    F_WIChecktime DATETIME    NULL,
    F_PUprovider  SMALLINT    NULL,
    F_PUNote      TEXT        NULL,
    F_PUChecker   VARCHAR(99) NULL,
    F_PUCheckTime DATETIME    NULL,
    F_QCStd       SMALLINT    NULL,
    F_QCNote      TEXT        NULL,
    F_QChecker    VARCHAR(99) NULL,
    F_QCheckTime  DATETIME    NULL,
    F_MKDate      SMALLINT    NULL,
    F_MKNote      TEXT        NULL,
    F_MKChecker   VARCHAR(99) NULL,
    F_MKCheckTime DATETIME    NULL,
    F_Way         VARCHAR(49) NULL,
    F_CSNote      TEXT        NULL,
    F_CSChecker   VARCHAR(99) NULL,
    F_CSCheckTime DATETIME    NULL,
    F_AlerTime    DATETIME    NULL,
    F_Status      SMALLINT    NULL,
    PRIMARY KEY (F_ProdNo),
    KEY ix_porderchk_orderno (F_OrderNo),
    KEY ix_porderchk_itemno (F_ItemNo)
) ENGINE=InnoDB;

-- F_Status NULL: no status, counted as open.
CREATE TABLE T_PMrph (
    F_ProdNo     BIGINT      NOT NULL,
    F_ItemNo     VARCHAR(49) NOT NULL DEFAULT '',
    F_OrderQty   DOUBLE      NOT NULL DEFAULT 0,
    F_SafeQty    DOUBLE      NOT NULL DEFAULT 0,
    F_NeedQty    DOUBLE      NOT NULL DEFAULT 0,
    F_PlanPurQty DOUBLE      NOT NULL DEFAULT 0,
    F_Status     SMALLINT    NULL,
    PRIMARY KEY (F_ProdNo),
    KEY ix_pmrph_itemno (F_ItemNo)
) ENGINE=InnoDB;

-- F_Status NULL: a row re-added from the MRP window carries no status.
CREATE TABLE T_PMrpi (
    F_ProdNo     BIGINT      NOT NULL,
    F_ItemNo     VARCHAR(49) NOT NULL,
    F_Dosage     DOUBLE      NOT NULL DEFAULT 0,
    F_Waste      DOUBLE      NOT NULL DEFAULT 0,
    F_SafeQty    DOUBLE      NOT NULL DEFAULT 0,
    F_RequestQty DOUBLE      NOT NULL DEFAULT 0,
    F_LeadTime   SMALLINT    NOT NULL DEFAULT 0,
    F_Status     SMALLINT    NULL,
    PRIMARY KEY (F_ProdNo, F_ItemNo),
    KEY ix_pmrpi_itemno (F_ItemNo)
) ENGINE=InnoDB;
