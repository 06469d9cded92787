-- Planning module, all keyed by the order batch: order requirements, order review sheets and
-- the MRP header and component rows. A column that no statement has written stays NULL.

-- Order requirement of an order batch.
CREATE TABLE IF NOT EXISTS T_POrder (
    F_ProdNo BIGINT NOT NULL,
    F_OrderMode VARCHAR(50) NULL,
    F_OrderNO BIGINT NULL,
    F_OrderOutNo BIGINT NULL,
    F_ItemNo VARCHAR(50) NULL,
    F_CustNo VARCHAR(50) NULL,
    F_COrderNO VARCHAR(100) NULL,
    F_InQty DOUBLE NULL,
    F_InDate DATETIME NULL,
    F_OutQty DOUBLE NULL,
    F_OutDate DATETIME NULL,
    F_Outbkqty DOUBLE NULL,
    F_BalQty DOUBLE NULL,
    F_OrdQty DOUBLE NULL,
    F_DeliverDate DATETIME NULL,
    F_ProdQty DOUBLE NULL,
    F_ProdDate DATETIME NULL,
    F_Status SMALLINT NULL,
    F_SalerID VARCHAR(50) NULL,
    F_WoNo BIGINT NULL,
    PRIMARY KEY (F_ProdNo),
    KEY idx_OrderNo (F_OrderNO),
    KEY idx_ItemNo (F_ItemNo),
    KEY idx_CustNo (F_CustNo),
    KEY idx_DeliverDate (F_DeliverDate)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Order review sheet of an order batch; a department's columns stay NULL until it signs.
CREATE TABLE IF NOT EXISTS T_POrderChk (
    F_ProdNo BIGINT NOT NULL,
    F_OrderNo BIGINT NULL,
    F_ItemNo VARCHAR(50) NULL,
    F_CustNo VARCHAR(50) NULL,
    F_CorderNo VARCHAR(100) NULL,
    F_CItemNo VARCHAR(50) NULL,
    F_OrderCount DOUBLE NULL,
    F_DeliverDate DATETIME NULL,
    F_BStradCon SMALLINT NULL,
    F_BSNote TEXT NULL,
    F_BSAlertNote TEXT NULL,
    F_BSChecker VARCHAR(50) NULL,
    F_BSCheckTime DATETIME NULL,
    F_EGAdmit SMALLINT NULL,
    F_EGModel SMALLINT NULL,
    F_EGNote TEXT NULL,
    F_EGChecker VARCHAR(50) NULL,
    F_EGCheckTime DATETIME NULL,
    F_WIFill DOUBLE NULL,
    F_WIEndtime DATETIME NULL,
    F_WPStock DOUBLE NULL,
    F_WPEndTime DATETIME NULL,
    F_WINote TEXT NULL,
    F_WIChecker VARCHAR(50) NULL,
    F_WIChecktime DATETIME NULL,
    F_PUprovider SMALLINT NULL,
    F_PUNote TEXT NULL,
    F_PUChecker VARCHAR(50) NULL,
    F_PUCheckTime DATETIME NULL,
    F_QCStd SMALLINT NULL,
    F_QCNote TEXT NULL,
    F_QChecker VARCHAR(50) NULL,
    F_QCheckTime DATETIME NULL,
    F_MKDate SMALLINT NULL,
    F_MKNote TEXT NULL,
    F_MKChecker VARCHAR(50) NULL,
    F_MKCheckTime DATETIME NULL,
    F_Way VARCHAR(50) NULL,
    F_CSNote TEXT NULL,
    F_CSChecker VARCHAR(50) NULL,
    F_CSCheckTime DATETIME NULL,
    F_AlerTime DATETIME NULL,
    F_Status SMALLINT NULL,
    PRIMARY KEY (F_ProdNo),
    KEY idx_OrderNo (F_OrderNo),
    KEY idx_ItemNo (F_ItemNo)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- MRP header: the requirement for the batch's product.
CREATE TABLE IF NOT EXISTS T_PMrph (
    F_ProdNo BIGINT NOT NULL,
    F_ItemNo VARCHAR(50) NULL,
    F_OrderQty DOUBLE NULL,
    F_SafeQty DOUBLE NULL,
    F_NeedQty DOUBLE NULL,
    F_PlanPurQty DOUBLE NULL,
    F_Status SMALLINT NULL,
    PRIMARY KEY (F_ProdNo),
    KEY idx_ItemNo (F_ItemNo)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- MRP component rows of a batch; a row re-added from the MRP window carries no status.
CREATE TABLE IF NOT EXISTS T_PMrpi (
    F_ProdNo BIGINT NOT NULL,
    F_ItemNo VARCHAR(50) NOT NULL,
    F_Dosage DOUBLE NULL,
    F_Waste DOUBLE NULL,
    F_SafeQty DOUBLE NULL,
    F_RequestQty DOUBLE NULL,
    F_LeadTime SMALLINT NULL,
    F_Status SMALLINT NULL,
    PRIMARY KEY (F_ProdNo, F_ItemNo),
    KEY idx_ItemNo (F_ItemNo)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
