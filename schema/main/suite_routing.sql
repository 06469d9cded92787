-- Production routing: process steps, equipment, the steps of each product's routing and the
-- flow of each production order through its steps.

CREATE TABLE T_MakeStep (
    F_StepCode VARCHAR(100) NOT NULL,
    F_StepName VARCHAR(255) NOT NULL DEFAULT '',
    PRIMARY KEY (F_StepCode)
) ENGINE=InnoDB;

CREATE TABLE T_Equipment (
    F_AotoCode     VARCHAR(100) NOT NULL,
    F_AotoName     VARCHAR(255) NOT NULL DEFAULT '',
    F_AotoDesc     VARCHAR(255) NOT NULL DEFAULT '',
    F_AotoType     VARCHAR(100) NOT NULL DEFAULT '',
    F_AotoStatus   VARCHAR(100) NOT NULL DEFAULT '',
    F_AotoSeq      VARCHAR(100) NOT NULL DEFAULT '',
    F_AotoDepart   VARCHAR(100) NOT NULL DEFAULT '',
    F_AotoPosition VARCHAR(100) NOT NULL DEFAULT '',
    PRIMARY KEY (F_AotoCode)
) ENGINE=InnoDB;

CREATE TABLE t_MGoodsStep (
    F_ItemCode   VARCHAR(100) NOT NULL,
    F_StepCode   VARCHAR(100) NOT NULL,
    F_DepartCode VARCHAR(100) NOT NULL DEFAULT '',
    F_AotoCode   VARCHAR(100) NOT NULL DEFAULT '',
    F_StepType   VARCHAR(100) NOT NULL DEFAULT '',
    F_Remark     VARCHAR(255) NOT NULL DEFAULT '',
    F_WorkPhour  DOUBLE       NOT NULL DEFAULT 0,
    F_WorkNum    DOUBLE       NOT NULL DEFAULT 0,
    F_WorkThour  DOUBLE       NOT NULL DEFAULT 0,
    F_WorkEff    DOUBLE       NOT NULL DEFAULT 0,
    F_WorkCost   DOUBLE       NOT NULL DEFAULT 0,
    F_AotoPhour  DOUBLE       NOT NULL DEFAULT 0,
    F_AotoNum    DOUBLE       NOT NULL DEFAULT 0,
    F_AotoThour  DOUBLE       NOT NULL DEFAULT 0,
    F_AotoEff    DOUBLE       NOT NULL DEFAULT 0,
    F_AotoCost   DOUBLE       NOT NULL DEFAULT 0,
    F_Key        SMALLINT     NOT NULL DEFAULT 0,
    PRIMARY KEY (F_ItemCode, F_StepCode),
    KEY ix_mgoodsstep_step (F_StepCode),
    KEY ix_mgoodsstep_equipment (F_AotoCode)
) ENGINE=InnoDB;

-- One line per process step of a production order.
CREATE TABLE T_Mcircul (
    F_Wono          BIGINT       NOT NULL,
    F_No            VARCHAR(100) NOT NULL,
    F_StepCode      VARCHAR(100) NOT NULL,
    F_Depart        VARCHAR(100) NOT NULL DEFAULT '',
    F_AotoCode      VARCHAR(100) NOT NULL DEFAULT '',
    F_Maker         VARCHAR(100) NOT NULL DEFAULT '',
    F_PlanQty       DOUBLE       NOT NULL DEFAULT 0,
    F_MPhour        DOUBLE       NOT NULL DEFAULT 0,
    F_PlanStartTime DATETIME     NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_MakeStarttime DATETIME     NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_MakeEndtime   DATETIME     NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_MakeQty       DOUBLE       NOT NULL DEFAULT 0,
    F_Chkcode       VARCHAR(100) NOT NULL DEFAULT '',
    F_OkQty         DOUBLE       NOT NULL DEFAULT 0,
    F_FXQty         DOUBLE       NOT NULL DEFAULT 0,
    F_BFQty         DOUBLE       NOT NULL DEFAULT 0,
    F_Status        VARCHAR(100) NOT NULL DEFAULT '',
    F_WX            SMALLINT     NOT NULL DEFAULT 0,
    F_FY            DOUBLE       NOT NULL DEFAULT 0,
    F_ItemCode      VARCHAR(100) NOT NULL DEFAULT '',
    F_Tabler        VARCHAR(100) NOT NULL DEFAULT '',
    F_TabDate       DATETIME     NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_Remark        VARCHAR(255) NOT NULL DEFAULT '',
    PRIMARY KEY (F_Wono, F_No, F_StepCode)
) ENGINE=InnoDB;

-- Named capacity queries: each row is one more tab of the planned-capacity window, its query
-- kept here by whoever maintains the database (nothing in the program writes it).
CREATE TABLE t_mcapacity (
    F_code   VARCHAR(100) NOT NULL,
    f_txtsql TEXT         NOT NULL DEFAULT '',
    PRIMARY KEY (F_code)
) ENGINE=InnoDB;
