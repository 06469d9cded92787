-- Quality module: incoming inspection notes, defect codes, inspectors, acceptance methods,
-- customer complaints and supplier problem notices.

-- Incoming inspection note header.
CREATE TABLE IF NOT EXISTS T_QItemh (
    F_ChkItemINo BIGINT NOT NULL,
    F_ChkItemIDate DATETIME NULL,
    F_DepartNo VARCHAR(50) NULL,
    F_Tabler VARCHAR(100) NULL,
    F_TablerTime DATETIME NULL,
    F_QType SMALLINT NULL,
    PRIMARY KEY (F_ChkItemINo),
    KEY idx_ChkItemIDate (F_ChkItemIDate),
    KEY idx_DepartNo (F_DepartNo)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Incoming inspection note lines. F_OqcDecide is read by the inspection report only; NULL
-- -- there reads as passed.
CREATE TABLE IF NOT EXISTS T_QItemi (
    F_ChkItemINo BIGINT NOT NULL,
    F_ProdNo BIGINT NULL,
    F_WoNo BIGINT NULL,
    F_OrderOutNo BIGINT NULL,
    F_PurNo BIGINT NULL,
    F_ItemNo VARCHAR(50) NULL,
    F_Type VARCHAR(50) NULL,
    F_SendQty DOUBLE NULL,
    F_AllowQty DOUBLE NULL,
    F_ItemINo BIGINT NULL DEFAULT 0,
    F_Remark VARCHAR(255) NULL,
    F_No VARCHAR(10) NOT NULL,
    F_BadNo VARCHAR(50) NULL,
    F_BadQty DOUBLE NULL,
    F_WaitTestNo BIGINT NULL,
    F_QCheckerID VARCHAR(50) NULL,
    F_TestMode VARCHAR(50) NULL,
    F_OqcDecide SMALLINT NULL,
    PRIMARY KEY (F_ChkItemINo, F_No),
    KEY idx_WaitTestNo (F_WaitTestNo, F_ItemNo),
    KEY idx_ProdNo (F_ProdNo),
    KEY idx_ItemNo (F_ItemNo),
    KEY idx_BadNo (F_BadNo)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Defect codes.
CREATE TABLE IF NOT EXISTS T_QBadCode (
    F_BadNo VARCHAR(50) NOT NULL,
    F_BadName VARCHAR(100) NULL,
    PRIMARY KEY (F_BadNo)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Inspectors.
CREATE TABLE IF NOT EXISTS T_QCheck (
    F_QCheckerID VARCHAR(50) NOT NULL,
    F_QCheckerName_1st VARCHAR(100) NULL,
    PRIMARY KEY (F_QCheckerID)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Acceptance methods.
CREATE TABLE IF NOT EXISTS T_QTestMode (
    F_TestMode VARCHAR(50) NOT NULL,
    PRIMARY KEY (F_TestMode)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Customer complaints.
CREATE TABLE IF NOT EXISTS t_qcustadvice (
    F_CompNo BIGINT NOT NULL,
    F_CompTime DATETIME NULL,
    F_Custno VARCHAR(50) NULL,
    F_ItemNo VARCHAR(50) NULL,
    F_CompDesc TEXT NULL,
    F_ReplyDate DATETIME NULL,
    F_AskDesc TEXT NULL,
    F_Remark VARCHAR(255) NULL,
    F_QcAd TEXT NULL,
    F_EngAd TEXT NULL,
    F_PurAd TEXT NULL,
    F_StockAd TEXT NULL,
    PRIMARY KEY (F_CompNo),
    KEY idx_CustNo (F_Custno),
    KEY idx_ItemNo (F_ItemNo)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Supplier problem notices: the complaint's columns with the supplier in F_ProviderNo.
CREATE TABLE IF NOT EXISTS t_qprovideradvice (
    F_CompNo BIGINT NOT NULL,
    F_CompTime DATETIME NULL,
    F_ProviderNo VARCHAR(50) NULL,
    F_ItemNo VARCHAR(50) NULL,
    F_CompDesc TEXT NULL,
    F_ReplyDate DATETIME NULL,
    F_AskDesc TEXT NULL,
    F_Remark VARCHAR(255) NULL,
    F_QcAd TEXT NULL,
    F_EngAd TEXT NULL,
    F_PurAd TEXT NULL,
    F_StockAd TEXT NULL,
    PRIMARY KEY (F_CompNo),
    KEY idx_ProviderNo (F_ProviderNo),
    KEY idx_ItemNo (F_ItemNo)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
