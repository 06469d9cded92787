-- Production module: manufacturing notices, repair notes, non-batch requisitions, production
-- scrap notes and material takers.

-- Manufacturing notice header.
CREATE TABLE IF NOT EXISTS T_MMakePlanh (
    F_WoNo BIGINT NOT NULL,
    F_WoDate DATETIME NULL,
    F_ProdNo BIGINT NULL,
    F_CustNo VARCHAR(50) NULL,
    F_ItemNo VARCHAR(50) NULL,
    F_DepartmentID VARCHAR(50) NULL,
    F_OrdQty DOUBLE NULL,
    F_PrdCan DOUBLE NULL,
    F_ProdQty DOUBLE NULL,
    F_ProdDate DATETIME NULL,
    F_OutQty DOUBLE NULL,
    F_OutDate DATETIME NULL,
    F_Remark VARCHAR(255) NULL,
    F_PrdType SMALLINT NULL,
    F_MustDate DATETIME NULL,
    F_ActDate DATETIME NULL,
    F_Decide VARCHAR(50) NULL,
    F_DecDate DATETIME NULL,
    F_HeadFree1 VARCHAR(50) NULL,
    F_HeadFree2 VARCHAR(50) NULL,
    F_HeadFree3 VARCHAR(50) NULL,
    F_HeadFree4 VARCHAR(50) NULL,
    F_HeadFree5 VARCHAR(50) NULL,
    F_Status SMALLINT NULL,
    PRIMARY KEY (F_WoNo),
    KEY idx_ProdNo (F_ProdNo),
    KEY idx_ItemNo (F_ItemNo),
    KEY idx_CustNo (F_CustNo),
    KEY idx_WoDate (F_WoDate)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Material lines of a manufacturing notice.
CREATE TABLE IF NOT EXISTS T_MMakePlani (
    F_WoNo BIGINT NOT NULL,
    F_ItemNo VARCHAR(50) NOT NULL,
    F_Dosage DOUBLE NULL,
    F_Waste DOUBLE NULL,
    F_NeedQty DOUBLE NULL,
    F_Remark VARCHAR(255) NULL,
    F_RowFree1 VARCHAR(50) NULL,
    F_RowFree2 VARCHAR(50) NULL,
    F_RowFree3 VARCHAR(50) NULL,
    F_RowFree4 VARCHAR(50) NULL,
    F_RowFree5 VARCHAR(50) NULL,
    PRIMARY KEY (F_WoNo, F_ItemNo),
    KEY idx_ItemNo (F_ItemNo)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Specification lines of a manufacturing notice.
CREATE TABLE IF NOT EXISTS T_MMakePlans (
    F_WoNo BIGINT NOT NULL,
    F_No SMALLINT NOT NULL,
    F_ProjItem VARCHAR(100) NULL,
    F_ProjDesc VARCHAR(255) NULL,
    F_StdValue VARCHAR(100) NULL,
    F_Decide VARCHAR(50) NULL,
    PRIMARY KEY (F_WoNo, F_No)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Repair note header.
CREATE TABLE IF NOT EXISTS t_mrepairh (
    F_RepairNo BIGINT NOT NULL,
    F_RepairDate DATETIME NULL,
    F_DepartmentID VARCHAR(50) NULL,
    F_Remark VARCHAR(255) NULL,
    F_Tabler VARCHAR(100) NULL,
    F_TableTime DATETIME NULL,
    PRIMARY KEY (F_RepairNo),
    KEY idx_RepairDate (F_RepairDate)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Repair note lines, one per note and item; the window addresses them by note and batch.
CREATE TABLE IF NOT EXISTS t_mrepairi (
    F_RepairNo BIGINT NOT NULL,
    F_ProdNo BIGINT NULL,
    F_ItemNo VARCHAR(50) NOT NULL,
    F_RepairQty DOUBLE NULL,
    F_Remark VARCHAR(255) NULL,
    F_InNo BIGINT NULL,
    PRIMARY KEY (F_RepairNo, F_ItemNo),
    KEY idx_ProdNo (F_ProdNo)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Non-batch purchase requisition header.
CREATE TABLE IF NOT EXISTS t_mreqbuyh (
    F_ReqNo BIGINT NOT NULL,
    F_ReqDate DATETIME NULL,
    F_ReqNote VARCHAR(255) NULL,
    F_UserID VARCHAR(50) NULL,
    F_DepartmentID VARCHAR(50) NULL,
    PRIMARY KEY (F_ReqNo),
    KEY idx_ReqDate (F_ReqDate)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Non-batch purchase requisition lines; a line taken from a sales order carries the order
-- -- number in F_Remark.
CREATE TABLE IF NOT EXISTS T_MReqBuyi (
    F_ReqNo BIGINT NOT NULL,
    F_ItemNo VARCHAR(50) NOT NULL,
    F_ReqQty DOUBLE NULL,
    F_Remark VARCHAR(255) NULL,
    F_DeliverDate DATETIME NULL,
    F_PurQtySum DOUBLE NULL,
    PRIMARY KEY (F_ReqNo, F_ItemNo),
    KEY idx_ItemNo (F_ItemNo, F_Remark)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Production scrap note header; the notice and batch numbers are held as text.
CREATE TABLE IF NOT EXISTS T_MScraph (
    F_ScrapNo BIGINT NOT NULL,
    F_ScrapDate DATETIME NULL,
    F_DepartmentId VARCHAR(50) NULL,
    F_Remark VARCHAR(255) NULL,
    F_Tabler VARCHAR(100) NULL,
    F_TableTime DATETIME NULL,
    F_WoNo VARCHAR(50) NULL,
    F_ProdNo VARCHAR(50) NULL,
    PRIMARY KEY (F_ScrapNo),
    KEY idx_ScrapDate (F_ScrapDate),
    KEY idx_ProdNo (F_ProdNo)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Production scrap note lines.
CREATE TABLE IF NOT EXISTS T_MScrapi (
    F_ScrapNo BIGINT NOT NULL,
    F_ItemNo VARCHAR(50) NOT NULL,
    F_ScrapQty DOUBLE NULL,
    F_Remark VARCHAR(255) NULL,
    PRIMARY KEY (F_ScrapNo, F_ItemNo)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Material takers.
CREATE TABLE IF NOT EXISTS T_MTaker (
    F_TakerID VARCHAR(50) NOT NULL,
    F_TakerName_1st VARCHAR(100) NULL,
    PRIMARY KEY (F_TakerID)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
