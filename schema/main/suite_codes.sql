-- Suite code tables: freight types, projects, tax groups, sales-opportunity stages, partners,
-- competitors, relationship types, partner groups and priorities, payment terms, banks and
-- stock-counting cycles. The country, province and city tables are the system module's.

CREATE TABLE T_Oexd (
    F_ExpnsCode  VARCHAR(100) NOT NULL,
    F_ExpnsName  VARCHAR(255) NOT NULL DEFAULT '',
    F_RevAcct    VARCHAR(100) NOT NULL DEFAULT '',
    F_ExpnsAcct  VARCHAR(100) NOT NULL DEFAULT '',
    F_VatgroupI  VARCHAR(100) NOT NULL DEFAULT '',
    F_VatgroupO  VARCHAR(100) NOT NULL DEFAULT '',
    F_RevfixSum  DOUBLE       NOT NULL DEFAULT 0,
    F_ExpfixSum  DOUBLE       NOT NULL DEFAULT 0,
    F_DistrbMthd VARCHAR(100) NOT NULL DEFAULT '',
    F_Stock      DOUBLE       NOT NULL DEFAULT 0,
    PRIMARY KEY (F_ExpnsCode)
) ENGINE=InnoDB;

CREATE TABLE T_Oprj (
    F_PrjCode VARCHAR(100) NOT NULL,
    F_PrjName VARCHAR(255) NOT NULL DEFAULT '',
    PRIMARY KEY (F_PrjCode)
) ENGINE=InnoDB;

CREATE TABLE T_Ovtg (
    F_Code     VARCHAR(100) NOT NULL,
    F_Name     VARCHAR(255) NOT NULL DEFAULT '',
    F_Rate     DOUBLE       NOT NULL DEFAULT 0,
    F_Category VARCHAR(100) NOT NULL DEFAULT '',
    F_Account  VARCHAR(100) NOT NULL DEFAULT '',
    PRIMARY KEY (F_Code),
    KEY ix_ovtg_category (F_Category)
) ENGINE=InnoDB;

CREATE TABLE T_Oost (
    F_StepId   VARCHAR(100) NOT NULL,
    F_StepName VARCHAR(255) NOT NULL DEFAULT '',
    F_Prcnt    DOUBLE       NOT NULL DEFAULT 0,
    F_Canceled VARCHAR(100) NOT NULL DEFAULT '',
    PRIMARY KEY (F_StepId)
) ENGINE=InnoDB;

CREATE TABLE T_Oprt (
    F_PrtId      VARCHAR(100) NOT NULL,
    F_PrtName    VARCHAR(255) NOT NULL DEFAULT '',
    F_RelatCard  VARCHAR(100) NOT NULL DEFAULT '',
    F_DefaultORL VARCHAR(100) NOT NULL DEFAULT '',
    F_Memo       VARCHAR(255) NOT NULL DEFAULT '',
    PRIMARY KEY (F_PrtId)
) ENGINE=InnoDB;

CREATE TABLE T_Ocmt (
    F_CompetId    VARCHAR(100) NOT NULL,
    F_CompetName  VARCHAR(255) NOT NULL DEFAULT '',
    F_ThreatLeval SMALLINT     NOT NULL DEFAULT 0,
    F_Memo        VARCHAR(255) NOT NULL DEFAULT '',
    PRIMARY KEY (F_CompetId)
) ENGINE=InnoDB;

CREATE TABLE T_Oorl (
    F_OrlCode VARCHAR(100) NOT NULL,
    F_OrlName VARCHAR(255) NOT NULL DEFAULT '',
    PRIMARY KEY (F_OrlCode)
) ENGINE=InnoDB;

-- Customer groups (type "C") and supplier groups (type "S").
CREATE TABLE T_Ocrg (
    F_GroupCode VARCHAR(100) NOT NULL,
    F_GroupName VARCHAR(255) NOT NULL DEFAULT '',
    F_GroupType VARCHAR(100) NOT NULL DEFAULT '',
    PRIMARY KEY (F_GroupCode),
    KEY ix_ocrg_type (F_GroupType)
) ENGINE=InnoDB;

CREATE TABLE T_Obpp (
    F_PrioCode VARCHAR(100) NOT NULL,
    F_PrioName VARCHAR(255) NOT NULL DEFAULT '',
    PRIMARY KEY (F_PrioCode)
) ENGINE=InnoDB;

CREATE TABLE T_Octg (
    F_GroupCode  VARCHAR(100) NOT NULL,
    F_GroupName  VARCHAR(255) NOT NULL DEFAULT '',
    F_BslineDate VARCHAR(100) NOT NULL DEFAULT '',
    F_PayduMonth VARCHAR(100) NOT NULL DEFAULT '',
    F_ExtraMonth SMALLINT     NOT NULL DEFAULT 0,
    F_ExtraDays  SMALLINT     NOT NULL DEFAULT 0,
    PRIMARY KEY (F_GroupCode)
) ENGINE=InnoDB;

CREATE TABLE T_Odsc (
    F_BankCode    VARCHAR(100) NOT NULL,
    F_BankName    VARCHAR(255) NOT NULL DEFAULT '',
    F_BankBranch  VARCHAR(255) NOT NULL DEFAULT '',
    F_BankAccount VARCHAR(100) NOT NULL DEFAULT '',
    F_GLAccount   VARCHAR(100) NOT NULL DEFAULT '',
    F_Street      VARCHAR(255) NOT NULL DEFAULT '',
    PRIMARY KEY (F_BankCode)
) ENGINE=InnoDB;

CREATE TABLE T_Ocyc (
    F_Code      VARCHAR(100) NOT NULL,
    F_Name      VARCHAR(255) NOT NULL DEFAULT '',
    F_FreQuency VARCHAR(100) NOT NULL DEFAULT '',
    F_Day       SMALLINT     NOT NULL DEFAULT 0,
    F_Hour      SMALLINT     NOT NULL DEFAULT 0,
    F_NextDate  DATETIME     NOT NULL DEFAULT '1899-12-30 00:00:00',
    PRIMARY KEY (F_Code)
) ENGINE=InnoDB;
