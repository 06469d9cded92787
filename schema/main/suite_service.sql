-- The service knowledge base: one solution per row, found by its code, with its item, status,
-- owner and the user who updated it last. The code is a whole number, the largest plus one at
-- a solution's first save; the key keeps two workstations from filing two solutions under one.

CREATE TABLE t_oslt (
    f_sltcode    BIGINT        NOT NULL,
    f_statusnum  VARCHAR(60)   NOT NULL DEFAULT '',
    f_itemcode   VARCHAR(60)   NOT NULL DEFAULT '',
    f_itemname   VARCHAR(200)  NOT NULL DEFAULT '',
    f_createdby  VARCHAR(100)  NOT NULL DEFAULT '',
    f_owner      VARCHAR(100)  NOT NULL DEFAULT '',
    f_dateupdate VARCHAR(20)   NOT NULL DEFAULT '',
    f_subject    VARCHAR(200)  NOT NULL DEFAULT '',
    f_symptom    VARCHAR(2000) NOT NULL DEFAULT '',
    f_cause      VARCHAR(2000) NOT NULL DEFAULT '',
    f_descriptio VARCHAR(2000) NOT NULL DEFAULT '',
    PRIMARY KEY (f_sltcode)
) ENGINE=InnoDB;

-- Service contracts: one row per contract of a customer, with its coverage terms (contract type,
-- response and resolution times, reminder, service hours per weekday, what the service
-- includes). The number is the largest plus one at a contract's first save; the key keeps two
-- workstations from filing two contracts under one number. A weekday's hours are date-times
-- whose time of day is the hour. The service calls look contracts up by customer.

CREATE TABLE t_octr (
    f_contractid BIGINT        NOT NULL,
    f_cstmrcode  VARCHAR(100)  NOT NULL DEFAULT '',
    f_cstmrname  VARCHAR(200)  NOT NULL DEFAULT '',
    f_cntctcode  VARCHAR(100)  NOT NULL DEFAULT '',
    f_tel        VARCHAR(100)  NOT NULL DEFAULT '',
    f_startdate  DATE          NOT NULL DEFAULT '1899-12-30',
    f_enddate    DATE          NOT NULL DEFAULT '1899-12-30',
    f_termdate   DATE          NULL DEFAULT NULL,
    f_descriptio VARCHAR(2000) NOT NULL DEFAULT '',
    f_srvctype   VARCHAR(20)   NOT NULL DEFAULT '',
    f_cntrctmplt VARCHAR(100)  NOT NULL DEFAULT '',
    f_status     VARCHAR(20)   NOT NULL DEFAULT '',
    f_createdby  VARCHAR(100)  NOT NULL DEFAULT '',
    f_owner      VARCHAR(100)  NOT NULL DEFAULT '',
    f_remarks1   VARCHAR(2000) NOT NULL DEFAULT '',
    f_remarks2   VARCHAR(2000) NOT NULL DEFAULT '',
    f_cntrctype  VARCHAR(20)   NOT NULL DEFAULT '',
    f_responsev  DOUBLE        NOT NULL DEFAULT 0,
    f_responseu  VARCHAR(20)   NOT NULL DEFAULT '',
    f_responsval DOUBLE        NOT NULL DEFAULT 0,
    f_responsunt VARCHAR(20)   NOT NULL DEFAULT '',
    f_renewal    SMALLINT      NOT NULL DEFAULT 0,
    f_remindval  DOUBLE        NOT NULL DEFAULT 0,
    f_remindunit VARCHAR(20)   NOT NULL DEFAULT '',
    f_monEnabled SMALLINT      NOT NULL DEFAULT 0,
    f_tueEnabled SMALLINT      NOT NULL DEFAULT 0,
    f_wedEnabled SMALLINT      NOT NULL DEFAULT 0,
    f_thuEnabled SMALLINT      NOT NULL DEFAULT 0,
    f_friEnabled SMALLINT      NOT NULL DEFAULT 0,
    f_satEnabled SMALLINT      NOT NULL DEFAULT 0,
    f_sunEnabled SMALLINT      NOT NULL DEFAULT 0,
    f_monStart   DATETIME      NOT NULL DEFAULT '1899-12-30 00:00:00',
    f_tueStart   DATETIME      NOT NULL DEFAULT '1899-12-30 00:00:00',
    f_wedStart   DATETIME      NOT NULL DEFAULT '1899-12-30 00:00:00',
    f_thuStart   DATETIME      NOT NULL DEFAULT '1899-12-30 00:00:00',
    f_friStart   DATETIME      NOT NULL DEFAULT '1899-12-30 00:00:00',
    f_satStart   DATETIME      NOT NULL DEFAULT '1899-12-30 00:00:00',
    f_sunStart   DATETIME      NOT NULL DEFAULT '1899-12-30 00:00:00',
    f_monEnd     DATETIME      NOT NULL DEFAULT '1899-12-30 00:00:00',
    f_tueEnd     DATETIME      NOT NULL DEFAULT '1899-12-30 00:00:00',
    f_wedEnd     DATETIME      NOT NULL DEFAULT '1899-12-30 00:00:00',
    f_thuEnd     DATETIME      NOT NULL DEFAULT '1899-12-30 00:00:00',
    f_friEnd     DATETIME      NOT NULL DEFAULT '1899-12-30 00:00:00',
    f_satEnd     DATETIME      NOT NULL DEFAULT '1899-12-30 00:00:00',
    f_sunEnd     DATETIME      NOT NULL DEFAULT '1899-12-30 00:00:00',
    f_inclparts  SMALLINT      NOT NULL DEFAULT 0,
    f_inclwork   SMALLINT      NOT NULL DEFAULT 0,
    f_incltravel SMALLINT      NOT NULL DEFAULT 0,
    f_inclhldays SMALLINT      NOT NULL DEFAULT 0,
    PRIMARY KEY (f_contractid),
    KEY t_octr_customer (f_cstmrcode)
) ENGINE=InnoDB;

-- Coverage lines of a contract, numbered 1 to n: the item groups or the pieces of equipment (by
-- internal or manufacturer's serial) a contract covers, each for its own period. A date a line
-- was given no value for stays empty.

CREATE TABLE t_ctr1 (
    f_contractid BIGINT        NOT NULL,
    f_line       SMALLINT      NOT NULL,
    f_itemcode   VARCHAR(100)  NOT NULL DEFAULT '',
    f_itemgroup  VARCHAR(100)  NOT NULL DEFAULT '',
    f_itemname   VARCHAR(200)  NOT NULL DEFAULT '',
    f_manufsn    VARCHAR(100)  NOT NULL DEFAULT '',
    f_internalsn VARCHAR(100)  NOT NULL DEFAULT '',
    f_startdate  DATE          NULL DEFAULT NULL,
    f_enddate    DATE          NULL DEFAULT NULL,
    f_termdate   DATE          NULL DEFAULT NULL,
    PRIMARY KEY (f_contractid, f_line),
    KEY t_ctr1_internalsn (f_internalsn),
    KEY t_ctr1_manufsn (f_manufsn),
    KEY t_ctr1_itemgroup (f_itemgroup)
) ENGINE=InnoDB;

-- Contract templates: named sets of coverage terms with a duration in months, which a contract
-- copies. Two templates may bear one name; the id is the key, the largest plus one.

CREATE TABLE t_octt (
    f_tmpid      BIGINT        NOT NULL,
    f_tmpltname  VARCHAR(100)  NOT NULL DEFAULT '',
    f_deleted    SMALLINT      NOT NULL DEFAULT 0,
    f_duration   DOUBLE        NOT NULL DEFAULT 0,
    f_descriptio VARCHAR(2000) NOT NULL DEFAULT '',
    f_remark     VARCHAR(2000) NOT NULL DEFAULT '',
    f_cntrctype  VARCHAR(20)   NOT NULL DEFAULT '',
    f_responsev  DOUBLE        NOT NULL DEFAULT 0,
    f_responseu  VARCHAR(20)   NOT NULL DEFAULT '',
    f_responsval DOUBLE        NOT NULL DEFAULT 0,
    f_responsunt VARCHAR(20)   NOT NULL DEFAULT '',
    f_renewal    SMALLINT      NOT NULL DEFAULT 0,
    f_remindval  DOUBLE        NOT NULL DEFAULT 0,
    f_remindunit VARCHAR(20)   NOT NULL DEFAULT '',
    f_monEnabled SMALLINT      NOT NULL DEFAULT 0,
    f_tueEnabled SMALLINT      NOT NULL DEFAULT 0,
    f_wedEnabled SMALLINT      NOT NULL DEFAULT 0,
    f_thuEnabled SMALLINT      NOT NULL DEFAULT 0,
    f_friEnabled SMALLINT      NOT NULL DEFAULT 0,
    f_satEnabled SMALLINT      NOT NULL DEFAULT 0,
    f_sunEnabled SMALLINT      NOT NULL DEFAULT 0,
    f_monStart   DATETIME      NOT NULL DEFAULT '1899-12-30 00:00:00',
    f_tueStart   DATETIME      NOT NULL DEFAULT '1899-12-30 00:00:00',
    f_wedStart   DATETIME      NOT NULL DEFAULT '1899-12-30 00:00:00',
    f_thuStart   DATETIME      NOT NULL DEFAULT '1899-12-30 00:00:00',
    f_friStart   DATETIME      NOT NULL DEFAULT '1899-12-30 00:00:00',
    f_satStart   DATETIME      NOT NULL DEFAULT '1899-12-30 00:00:00',
    f_sunStart   DATETIME      NOT NULL DEFAULT '1899-12-30 00:00:00',
    f_monEnd     DATETIME      NOT NULL DEFAULT '1899-12-30 00:00:00',
    f_tueEnd     DATETIME      NOT NULL DEFAULT '1899-12-30 00:00:00',
    f_wedEnd     DATETIME      NOT NULL DEFAULT '1899-12-30 00:00:00',
    f_thuEnd     DATETIME      NOT NULL DEFAULT '1899-12-30 00:00:00',
    f_friEnd     DATETIME      NOT NULL DEFAULT '1899-12-30 00:00:00',
    f_satEnd     DATETIME      NOT NULL DEFAULT '1899-12-30 00:00:00',
    f_sunEnd     DATETIME      NOT NULL DEFAULT '1899-12-30 00:00:00',
    f_inclparts  SMALLINT      NOT NULL DEFAULT 0,
    f_inclwork   SMALLINT      NOT NULL DEFAULT 0,
    f_incltravel SMALLINT      NOT NULL DEFAULT 0,
    f_inclhldays SMALLINT      NOT NULL DEFAULT 0,
    PRIMARY KEY (f_tmpid),
    KEY t_octt_name (f_tmpltname)
) ENGINE=InnoDB;

-- Equipment cards (service tracking cards): one per piece of a customer's equipment, found by
-- its internal serial, which no two cards share. The card number keys its attachments.

CREATE TABLE t_oins (
    F_insid      BIGINT        NOT NULL,
    F_cstmrcode  VARCHAR(100)  NOT NULL DEFAULT '',
    F_cstmrname  VARCHAR(200)  NOT NULL DEFAULT '',
    F_cntctcode  VARCHAR(100)  NOT NULL DEFAULT '',
    F_tel        VARCHAR(100)  NOT NULL DEFAULT '',
    F_status     VARCHAR(20)   NOT NULL DEFAULT '',
    F_technician VARCHAR(100)  NOT NULL DEFAULT '',
    F_internalsn VARCHAR(100)  NOT NULL DEFAULT '',
    F_manufsn    VARCHAR(100)  NOT NULL DEFAULT '',
    F_itemcode   VARCHAR(100)  NOT NULL DEFAULT '',
    F_itemname   VARCHAR(200)  NOT NULL DEFAULT '',
    F_repicins   VARCHAR(100)  NOT NULL DEFAULT '',
    F_repbyins   VARCHAR(100)  NOT NULL DEFAULT '',
    F_deliveryno DOUBLE        NOT NULL DEFAULT 0,
    F_invoicenum DOUBLE        NOT NULL DEFAULT 0,
    F_createdby  VARCHAR(100)  NOT NULL DEFAULT '',
    F_owner      VARCHAR(100)  NOT NULL DEFAULT '',
    F_instlction VARCHAR(255)  NOT NULL DEFAULT '',
    F_remark     VARCHAR(2000) NOT NULL DEFAULT '',
    PRIMARY KEY (F_insid),
    UNIQUE KEY t_oins_internalsn (F_internalsn),
    KEY t_oins_manufsn (F_manufsn)
) ENGINE=InnoDB;
