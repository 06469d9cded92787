-- System module: accounts, rights, the function catalogue, the usage log, the document
-- counter, the company and the shared master tables.

CREATE TABLE T_SUser (
    F_UserID          VARCHAR(19)  NOT NULL,
    F_User            VARCHAR(99)  NOT NULL DEFAULT '',
    -- a salted one-way hash, never the password as typed; accounts carried over from an
    -- older release may still hold a clear value (replaced at the next good login) or nulls
    F_UserPassword    VARCHAR(255) NULL DEFAULT '',
    F_DepartmentID    VARCHAR(60)  NULL DEFAULT '',
    F_UserName        VARCHAR(99)  NULL DEFAULT '',
    F_EmploymentDate  DATETIME     NULL DEFAULT '1899-12-30 00:00:00',
    F_UserStatus      SMALLINT     NULL DEFAULT 0,
    PRIMARY KEY (F_UserID),
    UNIQUE KEY uq_suser_user (F_User)
) ENGINE=InnoDB;

CREATE TABLE T_SRight (
    F_UserID          VARCHAR(19) NOT NULL,
    F_ModuleID        VARCHAR(19) NOT NULL,
    -- a null flag grants nothing (reads as 0)
    F_RunRight        SMALLINT NULL DEFAULT 0,
    F_AddRight        SMALLINT NULL DEFAULT 0,
    F_ModifyRight     SMALLINT NULL DEFAULT 0,
    F_DeleteRight     SMALLINT NULL DEFAULT 0,
    F_QueryRight      SMALLINT NULL DEFAULT 0,
    F_PrintRight      SMALLINT NULL DEFAULT 0,
    F_TabulationRight SMALLINT NULL DEFAULT 0,
    F_AuditRight      SMALLINT NULL DEFAULT 0,
    F_ApprovedRight   SMALLINT NULL DEFAULT 0,
    PRIMARY KEY (F_UserID, F_ModuleID)
) ENGINE=InnoDB;

-- The function catalogue: one row per window with the right code that guards it (a code may
-- guard several windows), named as users see the function.
CREATE TABLE T_SModule (
    F_ModuleID   VARCHAR(19)  NOT NULL,
    F_ModuleName VARCHAR(99)  NULL DEFAULT '',
    F_Forms      VARCHAR(99)  NOT NULL DEFAULT '',
    PRIMARY KEY (F_ModuleID, F_Forms),
    KEY ix_smodule_forms (F_Forms)
) ENGINE=InnoDB;

CREATE TABLE T_SSpecModule (
    F_ModuleID  VARCHAR(19) NOT NULL,
    F_RightID   VARCHAR(49) NOT NULL,
    F_RightName VARCHAR(99) NULL DEFAULT '',
    PRIMARY KEY (F_ModuleID, F_RightID)
) ENGINE=InnoDB;

CREATE TABLE T_SSpecRight (
    F_UserID   VARCHAR(19) NOT NULL,
    F_ModuleID VARCHAR(19) NOT NULL,
    F_RightID  VARCHAR(49) NOT NULL,
    PRIMARY KEY (F_UserID, F_ModuleID, F_RightID)
) ENGINE=InnoDB;

-- The customers ('C') and suppliers ('S') a user may see.
CREATE TABLE t_dataright LIKE T_SSpecRight;

CREATE TABLE T_SLog (
    F_UserID    VARCHAR(19) NOT NULL DEFAULT '',
    F_ModuleID  VARCHAR(19) NOT NULL DEFAULT '',
    F_StartTime DATETIME    NOT NULL DEFAULT '1899-12-30 00:00:00',
    -- null while the window is open
    F_EndTime   DATETIME    NULL DEFAULT NULL,
    F_IPAddress VARCHAR(45) NOT NULL DEFAULT '',
    KEY ix_slog_visit (F_UserID, F_ModuleID, F_StartTime),
    KEY ix_slog_start (F_StartTime)
) ENGINE=InnoDB;

-- The day's document-number counter per table; inserted positionally in this column order.
CREATE TABLE T_SItemNo (
    F_TableName VARCHAR(49) NOT NULL,
    F_No        BIGINT      NOT NULL DEFAULT 0,
    F_FnDate    DATE        NOT NULL,
    PRIMARY KEY (F_TableName, F_FnDate)
) ENGINE=InnoDB;

CREATE TABLE T_SCompany (
    F_CompanyID          VARCHAR(19)  NOT NULL DEFAULT '',
    F_CompanyName        VARCHAR(200)  NOT NULL DEFAULT '',
    F_CompanyShort       VARCHAR(100)  NOT NULL DEFAULT '',
    F_CompanyEnglishName VARCHAR(200) NOT NULL DEFAULT '',
    F_CompanyTelephone   VARCHAR(50)  NOT NULL DEFAULT '',
    F_CompanyEmail       VARCHAR(100)  NOT NULL DEFAULT '',
    F_CompanyContact     VARCHAR(50)  NOT NULL DEFAULT '',
    F_CompanyFax         VARCHAR(50)  NOT NULL DEFAULT '',
    F_CompanyAddress     VARCHAR(200) NOT NULL DEFAULT '',
    F_CompanyPostal      VARCHAR(19)  NOT NULL DEFAULT '',
    F_Companywww         VARCHAR(200)  NOT NULL DEFAULT '',
    PRIMARY KEY (F_CompanyID)
) ENGINE=InnoDB;

CREATE TABLE T_SDepartment (
    F_DepartmentID   VARCHAR(60) NOT NULL,
    F_DepartmentName VARCHAR(60) NULL,
    PRIMARY KEY (F_DepartmentID),
    KEY ix_sdepartment_name (F_DepartmentName)
) ENGINE=InnoDB;

CREATE TABLE T_SCurrency (
    F_CurrencyID              VARCHAR(60) NOT NULL,
    F_CurrencyName            VARCHAR(60) NOT NULL DEFAULT '',
    F_CurrencySymbols         VARCHAR(60) NOT NULL DEFAULT '',
    F_CurrencyExchangeRate    DOUBLE      NULL DEFAULT 1,
    F_CurrencyWhetherNational SMALLINT    NOT NULL DEFAULT 0,
    -- The name as the currency window compares it (trimmed, letter case counting; an empty
    -- name is none); a key of its own, so two workstations adding one name at once cannot both
    -- store it.
    F_CurrencyNameKey VARCHAR(60) COLLATE utf8mb4_bin
        AS (NULLIF(TRIM(F_CurrencyName), '')) VIRTUAL INVISIBLE,
    PRIMARY KEY (F_CurrencyID),
    UNIQUE KEY uq_scurrency_name (F_CurrencyNameKey),
    KEY ix_scurrency_name (F_CurrencyName)
) ENGINE=InnoDB;

CREATE TABLE T_SUnit (
    F_UnitID              VARCHAR(60) NOT NULL,
    F_UnitName            VARCHAR(60) NOT NULL DEFAULT '',
    F_UnitSymbols         VARCHAR(60) NOT NULL DEFAULT '',
    F_UnitGroup           VARCHAR(60) NOT NULL DEFAULT '',
    F_UnitStandard        SMALLINT    NOT NULL DEFAULT 0,
    F_UnitConversionValue DOUBLE      NULL,
    -- Name and group as the unit window compares them (trimmed, letter case counting; an empty
    -- name is none): a name is unique within its group, kept by a key, so two workstations
    -- cannot both store it.
    F_UnitGroupKey        VARCHAR(60) COLLATE utf8mb4_bin AS (TRIM(F_UnitGroup)) VIRTUAL INVISIBLE,
    F_UnitNameKey         VARCHAR(60) COLLATE utf8mb4_bin
        AS (NULLIF(TRIM(F_UnitName), '')) VIRTUAL INVISIBLE,
    PRIMARY KEY (F_UnitID),
    UNIQUE KEY uq_sunit_group_name (F_UnitGroupKey, F_UnitNameKey),
    KEY ix_sunit_group (F_UnitGroup, F_UnitName)
) ENGINE=InnoDB;

CREATE TABLE T_SPackage (
    F_Package VARCHAR(60) NOT NULL,
    PRIMARY KEY (F_Package)
) ENGINE=InnoDB;

CREATE TABLE T_SSendMode (
    F_SendMode VARCHAR(60) NOT NULL,
    PRIMARY KEY (F_SendMode)
) ENGINE=InnoDB;

CREATE TABLE T_SCountry (
    F_CountryID   VARCHAR(60) NOT NULL,
    F_CountryName VARCHAR(99) NOT NULL DEFAULT '',
    PRIMARY KEY (F_CountryID),
    KEY ix_scountry_name (F_CountryName)
) ENGINE=InnoDB;

CREATE TABLE T_SProvince (
    F_CountryID    VARCHAR(60) NOT NULL,
    F_ProvinceID   VARCHAR(60) NOT NULL,
    F_ProvinceName VARCHAR(99) NOT NULL DEFAULT '',
    PRIMARY KEY (F_CountryID, F_ProvinceID)
) ENGINE=InnoDB;

CREATE TABLE T_SCity (
    F_CountryID  VARCHAR(60) NOT NULL DEFAULT '',
    F_ProvinceID VARCHAR(60) NOT NULL DEFAULT '',
    F_cityname   VARCHAR(99) NOT NULL DEFAULT '',
    -- a city is known by its name within its province and country
    PRIMARY KEY (F_CountryID, F_ProvinceID, F_cityname)
) ENGINE=InnoDB;
