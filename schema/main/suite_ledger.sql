-- The suite's general ledger: the chart of accounts, and the four documents laid out as journal
-- entries (posted entries, vouchers waiting for posting, voucher templates, expense claims),
-- each a header with numbered lines. Document numbers are unique within their table.

CREATE TABLE t_oact (
    F_AcctCode  VARCHAR(100) NOT NULL,
    F_AcctName  VARCHAR(255) NOT NULL DEFAULT '',
    F_AcctType  SMALLINT     NOT NULL DEFAULT 0,
    F_Levels    SMALLINT     NOT NULL DEFAULT 0,
    -- null for the six level-one accounts
    F_FatherNum VARCHAR(100) NULL DEFAULT NULL,
    F_AcctFrg   VARCHAR(100) NOT NULL DEFAULT '',
    F_Postable  VARCHAR(1)   NOT NULL DEFAULT '',
    -- the balance: journal-entry lines add to it from zero
    F_CurrTotal DOUBLE       NOT NULL DEFAULT 0,
    F_Remark    VARCHAR(255) NOT NULL DEFAULT '',
    PRIMARY KEY (F_AcctCode),
    KEY ix_oact_tree (F_AcctType, F_Levels),
    KEY ix_oact_father (F_FatherNum)
) ENGINE=InnoDB;

CREATE TABLE t_Ojdt (
    F_TransId    BIGINT       NOT NULL,
    F_Number     BIGINT       NOT NULL DEFAULT 0,
    F_Series     VARCHAR(100) NOT NULL DEFAULT '',
    F_RefDate    DATETIME     NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_DueDate    DATETIME     NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_TaxDate    DATETIME     NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_Ref1       VARCHAR(255) NOT NULL DEFAULT '',
    F_Ref2       VARCHAR(255) NOT NULL DEFAULT '',
    F_Memo       VARCHAR(255) NOT NULL DEFAULT '',
    F_TransType  VARCHAR(100) NOT NULL DEFAULT '',
    F_BaseRef    DOUBLE       NOT NULL DEFAULT 0,
    F_Indicator  VARCHAR(255) NOT NULL DEFAULT '',
    F_ProJect    VARCHAR(100) NOT NULL DEFAULT '',
    F_AotoStorno SMALLINT     NOT NULL DEFAULT 0,
    F_AdjTran    SMALLINT     NOT NULL DEFAULT 0,
    F_Tabler     VARCHAR(100) NOT NULL DEFAULT '',
    F_Approver   VARCHAR(100) NOT NULL DEFAULT '',
    PRIMARY KEY (F_TransId),
    UNIQUE KEY uq_ojdt_number (F_Number),
    KEY ix_ojdt_refdate (F_RefDate),
    KEY ix_ojdt_source (F_TransType, F_BaseRef)
) ENGINE=InnoDB;

CREATE TABLE t_Jdt1 (
    F_TransId   BIGINT       NOT NULL,
    F_No        VARCHAR(100) NOT NULL,
    F_Account   VARCHAR(100) NOT NULL DEFAULT '',
    F_Debit     DOUBLE       NOT NULL DEFAULT 0,
    F_Credit    DOUBLE       NOT NULL DEFAULT 0,
    F_Currency  VARCHAR(100) NOT NULL DEFAULT '',
    F_Rate      DOUBLE       NOT NULL DEFAULT 0,
    F_ContraAct VARCHAR(100) NOT NULL DEFAULT '',
    F_ShortName VARCHAR(255) NOT NULL DEFAULT '',
    F_FCDebit   DOUBLE       NOT NULL DEFAULT 0,
    F_FCCredit  DOUBLE       NOT NULL DEFAULT 0,
    F_LineMemo  VARCHAR(255) NOT NULL DEFAULT '',
    F_Ref1      VARCHAR(255) NOT NULL DEFAULT '',
    F_Ref2      VARCHAR(255) NOT NULL DEFAULT '',
    F_RefDate   DATETIME     NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_DueDate   DATETIME     NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_TaxDate   DATETIME     NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_ProJect   VARCHAR(100) NOT NULL DEFAULT '',
    PRIMARY KEY (F_TransId, F_No),
    KEY ix_jdt1_account (F_Account)
) ENGINE=InnoDB;

-- A voucher waits for posting while F_Approver is empty.
CREATE TABLE t_obtd (
    F_TransId    BIGINT       NOT NULL,
    F_Number     BIGINT       NOT NULL DEFAULT 0,
    F_Series     VARCHAR(100) NOT NULL DEFAULT '',
    F_RefDate    DATETIME     NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_DueDate    DATETIME     NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_TaxDate    DATETIME     NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_Ref1       VARCHAR(255) NOT NULL DEFAULT '',
    F_Ref2       VARCHAR(255) NOT NULL DEFAULT '',
    F_Memo       VARCHAR(255) NOT NULL DEFAULT '',
    F_TransType  VARCHAR(100) NOT NULL DEFAULT '',
    F_BaseRef    DOUBLE       NOT NULL DEFAULT 0,
    F_Indicator  VARCHAR(255) NOT NULL DEFAULT '',
    F_ProJect    VARCHAR(100) NOT NULL DEFAULT '',
    F_AotoStorno SMALLINT     NOT NULL DEFAULT 0,
    F_AdjTran    SMALLINT     NOT NULL DEFAULT 0,
    F_Tabler     VARCHAR(100) NOT NULL DEFAULT '',
    F_Approver   VARCHAR(100) NOT NULL DEFAULT '',
    PRIMARY KEY (F_TransId),
    UNIQUE KEY uq_obtd_number (F_Number),
    KEY ix_obtd_refdate (F_RefDate)
) ENGINE=InnoDB;

CREATE TABLE t_Btd1 (
    F_TransId   BIGINT       NOT NULL,
    F_No        VARCHAR(100) NOT NULL,
    F_Account   VARCHAR(100) NOT NULL DEFAULT '',
    F_Debit     DOUBLE       NOT NULL DEFAULT 0,
    F_Credit    DOUBLE       NOT NULL DEFAULT 0,
    F_Currency  VARCHAR(100) NOT NULL DEFAULT '',
    F_Rate      DOUBLE       NOT NULL DEFAULT 0,
    F_ContraAct VARCHAR(100) NOT NULL DEFAULT '',
    F_ShortName VARCHAR(255) NOT NULL DEFAULT '',
    F_FCDebit   DOUBLE       NOT NULL DEFAULT 0,
    F_FCCredit  DOUBLE       NOT NULL DEFAULT 0,
    F_LineMemo  VARCHAR(255) NOT NULL DEFAULT '',
    F_Ref1      VARCHAR(255) NOT NULL DEFAULT '',
    F_Ref2      VARCHAR(255) NOT NULL DEFAULT '',
    F_RefDate   DATETIME     NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_DueDate   DATETIME     NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_TaxDate   DATETIME     NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_ProJect   VARCHAR(100) NOT NULL DEFAULT '',
    PRIMARY KEY (F_TransId, F_No)
) ENGINE=InnoDB;

-- A template is chosen by its code, kept in F_TransType; F_BaseRef holds its description.
CREATE TABLE t_Otrt (
    F_TransId    BIGINT       NOT NULL,
    F_Number     BIGINT       NOT NULL DEFAULT 0,
    F_Series     VARCHAR(100) NOT NULL DEFAULT '',
    F_RefDate    DATETIME     NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_DueDate    DATETIME     NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_TaxDate    DATETIME     NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_Ref1       VARCHAR(255) NOT NULL DEFAULT '',
    F_Ref2       VARCHAR(255) NOT NULL DEFAULT '',
    F_Memo       VARCHAR(255) NOT NULL DEFAULT '',
    F_TransType  VARCHAR(100) NOT NULL DEFAULT '',
    F_BaseRef    VARCHAR(100) NOT NULL DEFAULT '',
    F_Indicator  VARCHAR(255) NOT NULL DEFAULT '',
    F_ProJect    VARCHAR(100) NOT NULL DEFAULT '',
    F_AotoStorno SMALLINT     NOT NULL DEFAULT 0,
    F_AdjTran    SMALLINT     NOT NULL DEFAULT 0,
    F_Tabler     VARCHAR(100) NOT NULL DEFAULT '',
    F_Approver   VARCHAR(100) NOT NULL DEFAULT '',
    PRIMARY KEY (F_TransId),
    UNIQUE KEY uq_otrt_number (F_Number),
    UNIQUE KEY uq_otrt_code (F_TransType),
    KEY ix_otrt_refdate (F_RefDate)
) ENGINE=InnoDB;

CREATE TABLE t_Trt1 LIKE t_Btd1;

-- Claims made from a service call hold "oscl" in F_TransType and its number in F_BaseRef.
CREATE TABLE t_ojwo (
    F_TransId    BIGINT       NOT NULL,
    F_Number     BIGINT       NOT NULL DEFAULT 0,
    F_Series     VARCHAR(100) NOT NULL DEFAULT '',
    F_RefDate    DATETIME     NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_DueDate    DATETIME     NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_TaxDate    DATETIME     NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_Ref1       VARCHAR(255) NOT NULL DEFAULT '',
    F_Ref2       VARCHAR(255) NOT NULL DEFAULT '',
    F_Memo       VARCHAR(255) NOT NULL DEFAULT '',
    F_TransType  VARCHAR(100) NOT NULL DEFAULT '',
    F_BaseRef    DOUBLE       NOT NULL DEFAULT 0,
    F_Indicator  VARCHAR(255) NOT NULL DEFAULT '',
    F_ProJect    VARCHAR(100) NOT NULL DEFAULT '',
    F_AotoStorno SMALLINT     NOT NULL DEFAULT 0,
    F_AdjTran    SMALLINT     NOT NULL DEFAULT 0,
    F_Tabler     VARCHAR(100) NOT NULL DEFAULT '',
    F_Checker    VARCHAR(100) NOT NULL DEFAULT '',
    F_Approver   VARCHAR(100) NOT NULL DEFAULT '',
    PRIMARY KEY (F_TransId),
    UNIQUE KEY uq_ojwo_number (F_Number),
    KEY ix_ojwo_refdate (F_RefDate),
    KEY ix_ojwo_source (F_TransType, F_BaseRef)
) ENGINE=InnoDB;

CREATE TABLE t_jwo1 LIKE t_Btd1;

-- The cell layouts of the balance sheet and the profit statement: one row per non-empty cell.
CREATE TABLE t_orpt (
    F_title VARCHAR(50)   NOT NULL,
    F_row   SMALLINT      NOT NULL,
    F_col   SMALLINT      NOT NULL,
    F_text  VARCHAR(500)  NOT NULL,
    PRIMARY KEY (F_title, F_row, F_col)
) ENGINE=InnoDB;
