-- Engineering module: the item master, its sub-type tables, bills of materials with their
-- approval state, engineering sheets and the specification templates of product types.

-- Item master: one row per material, semi-finished or finished product.
CREATE TABLE IF NOT EXISTS T_EItem (
    F_ItemNo VARCHAR(50) NOT NULL,
    F_Type VARCHAR(50) NULL,
    F_ChildType VARCHAR(50) NULL,
    F_ItemName VARCHAR(100) NULL,
    F_ItemDesc VARCHAR(255) NULL,
    F_Waste DOUBLE NULL,
    F_Unit VARCHAR(50) NULL,
    F_VerNo VARCHAR(50) NULL,
    F_Timber VARCHAR(50) NULL,
    F_DeForm VARCHAR(50) NULL,
    F_LeadDay SMALLINT NULL,
    F_Layers SMALLINT NULL,
    F_UntWeight DOUBLE NULL,
    F_CustNo VARCHAR(50) NULL,
    F_CItemNo VARCHAR(50) NULL,
    F_CItemDesc VARCHAR(255) NULL,
    F_Remark VARCHAR(255) NULL,
    F_UWUnit VARCHAR(50) NULL,
    F_UserID VARCHAR(50) NULL,
    F_ModifyTime DATETIME NULL,
    F_PlaceID VARCHAR(50) NULL,
    F_WEmpID VARCHAR(50) NULL,
    F_WSendOuterID VARCHAR(50) NULL,
    F_QCheckerID VARCHAR(50) NULL,
    F_BuyerID VARCHAR(50) NULL,
    F_InvItem SMALLINT NULL,
    F_SellItem SMALLINT NULL,
    F_PurItem SMALLINT NULL,
    F_AsseItem SMALLINT NULL,
    F_CardCode VARCHAR(50) NULL,
    F_SuppCardNum VARCHAR(50) NULL,
    F_PurVat VARCHAR(50) NULL,
    F_SellVat VARCHAR(50) NULL,
    F_AsseDepart VARCHAR(100) NULL,
    F_PurLong DOUBLE NULL,
    F_PurWidth DOUBLE NULL,
    F_PurHeight DOUBLE NULL,
    F_PurWeight DOUBLE NULL,
    F_SellLong DOUBLE NULL,
    F_SellWidth DOUBLE NULL,
    F_SellHeight DOUBLE NULL,
    F_SellWeight DOUBLE NULL,
    F_AsseDate DATETIME NULL,
    F_AsseDisCount DOUBLE NULL,
    F_AsseUMonth DOUBLE NULL,
    F_AsseValue DOUBLE NULL,
    F_AsseDValue DOUBLE NULL,
    F_AsseYear DOUBLE NULL,
    F_AsseDsum DOUBLE NULL,
    F_AsseYValue DOUBLE NULL,
    F_AsseTValue DOUBLE NULL,
    F_Check VARCHAR(50) NULL,
    F_Picture VARCHAR(255) NULL,
    F_Attach VARCHAR(20) NULL,
    F_ItemBtch SMALLINT NULL,
    F_StockPrice DOUBLE NULL,
    F_PrcrmntMtd SMALLINT NULL,
    PRIMARY KEY (F_ItemNo),
    KEY idx_Type (F_Type),
    KEY idx_ItemName (F_ItemName),
    KEY idx_CustNo (F_CustNo)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Types of finished products.
CREATE TABLE IF NOT EXISTS T_EGoodsType (
    F_ID VARCHAR(50) NOT NULL,
    F_GoodsType VARCHAR(100) NULL,
    PRIMARY KEY (F_ID)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Types of semi-finished products.
CREATE TABLE IF NOT EXISTS T_EHalfGType (
    F_ID VARCHAR(50) NOT NULL,
    F_HalfGtype VARCHAR(100) NULL,
    PRIMARY KEY (F_ID)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Types of materials.
CREATE TABLE IF NOT EXISTS T_EPartType (
    F_ID VARCHAR(50) NOT NULL,
    F_PartType VARCHAR(100) NULL,
    PRIMARY KEY (F_ID)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Single-level bill of materials: one line per product and part.
CREATE TABLE IF NOT EXISTS T_EBom (
    F_GoodsNo VARCHAR(50) NOT NULL,
    F_PartNo VARCHAR(50) NOT NULL,
    F_Dosage DOUBLE NULL,
    F_Waste DOUBLE NULL,
    F_Remark VARCHAR(255) NULL,
    F_LeadDay SMALLINT NULL,
    F_StartDate DATETIME NULL,
    F_EndDate DATETIME NULL,
    F_RowFree1 VARCHAR(50) NULL,
    F_RowFree2 VARCHAR(50) NULL,
    F_RowFree3 VARCHAR(50) NULL,
    F_RowFree4 VARCHAR(50) NULL,
    F_RowFree5 VARCHAR(50) NULL,
    PRIMARY KEY (F_GoodsNo, F_PartNo),
    KEY idx_PartNo (F_PartNo)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Saved, audited and approved state of a product's bill of materials.
CREATE TABLE IF NOT EXISTS T_EBOMCheck (
    F_GoodsNo VARCHAR(50) NOT NULL,
    F_Tabler VARCHAR(100) NULL,
    F_TableTime DATETIME NULL,
    F_Checker VARCHAR(100) NULL,
    F_CheckerTime DATETIME NULL,
    F_Approve VARCHAR(100) NULL,
    F_ApproveTime DATETIME NULL,
    PRIMARY KEY (F_GoodsNo)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Engineering sheet header, one per product; its pictures live in the picture database.
CREATE TABLE IF NOT EXISTS T_EProjecth (
    F_ItemNo VARCHAR(50) NOT NULL,
    F_Remark VARCHAR(255) NULL,
    PRIMARY KEY (F_ItemNo)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Material lines of an engineering sheet.
CREATE TABLE IF NOT EXISTS T_EProjecti (
    F_GoodsNo VARCHAR(50) NOT NULL,
    F_PartNo VARCHAR(50) NOT NULL,
    F_Dosage DOUBLE NULL,
    F_Waste DOUBLE NULL,
    F_Remark VARCHAR(255) NULL,
    F_RowFree1 VARCHAR(50) NULL,
    F_RowFree2 VARCHAR(50) NULL,
    F_RowFree3 VARCHAR(50) NULL,
    F_RowFree4 VARCHAR(50) NULL,
    F_RowFree5 VARCHAR(50) NULL,
    PRIMARY KEY (F_GoodsNo, F_PartNo)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Numbered specification items of an engineering sheet.
CREATE TABLE IF NOT EXISTS T_EProjects (
    F_ItemNo VARCHAR(50) NOT NULL,
    F_No SMALLINT NOT NULL,
    F_ProjItem VARCHAR(100) NULL,
    F_ProjDesc VARCHAR(255) NULL,
    PRIMARY KEY (F_ItemNo, F_No)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Revision lines of an engineering sheet.
CREATE TABLE IF NOT EXISTS T_EProjectv (
    F_ItemNo VARCHAR(50) NOT NULL,
    F_No SMALLINT NOT NULL,
    F_MoDesc VARCHAR(100) NULL,
    F_MoDate DATETIME NULL,
    F_MoDifer VARCHAR(100) NULL,
    PRIMARY KEY (F_ItemNo, F_No)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Specification-item template of a product type.
CREATE TABLE IF NOT EXISTS T_EProSort (
    F_GoodsType VARCHAR(100) NOT NULL,
    F_No SMALLINT NOT NULL,
    F_ProjItem VARCHAR(100) NULL,
    PRIMARY KEY (F_GoodsType, F_No)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
