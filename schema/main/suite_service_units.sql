-- The units customers own (equipment cards) and the service contracts that cover them, with
-- the columns a service call reads: a card's serials, item and customer; a contract's
-- customer, kind of coverage ("序列号", "物料组", "客户"), periods and response and resolution
-- times.

CREATE TABLE t_oins (
    f_insid      BIGINT       NOT NULL,
    f_internalsn VARCHAR(100) NOT NULL DEFAULT '',
    f_manufsn    VARCHAR(100) NOT NULL DEFAULT '',
    f_itemcode   VARCHAR(100) NOT NULL DEFAULT '',
    F_itemName   VARCHAR(200) NOT NULL DEFAULT '',
    F_cstmrcode  VARCHAR(100) NOT NULL DEFAULT '',
    F_cstmrname  VARCHAR(200) NOT NULL DEFAULT '',
    F_remark     VARCHAR(200) NOT NULL DEFAULT '',
    PRIMARY KEY (f_insid),
    KEY ix_oins_internalsn (f_internalsn),
    KEY ix_oins_manufsn (f_manufsn)
) ENGINE=InnoDB;

CREATE TABLE t_octr (
    f_contractid VARCHAR(100) NOT NULL,
    F_cstmrcode  VARCHAR(100) NOT NULL DEFAULT '',
    F_cstmrname  VARCHAR(200) NOT NULL DEFAULT '',
    f_cntrctype  VARCHAR(20)  NOT NULL DEFAULT '',
    f_startdate  DATE         NOT NULL DEFAULT '1899-12-30',
    f_enddate    DATE         NOT NULL DEFAULT '1899-12-30',
    f_responseu  VARCHAR(20)  NOT NULL DEFAULT '',
    f_responsev  DOUBLE       NOT NULL DEFAULT 0,
    f_responsunt VARCHAR(20)  NOT NULL DEFAULT '',
    f_responsval DOUBLE       NOT NULL DEFAULT 0,
    F_remarks1   VARCHAR(200) NOT NULL DEFAULT '',
    PRIMARY KEY (f_contractid),
    KEY ix_octr_customer (F_cstmrcode, f_cntrctype)
) ENGINE=InnoDB;

CREATE TABLE t_ctr1 (
    f_contractid VARCHAR(100) NOT NULL,
    f_line       INT          NOT NULL,
    f_internalsn VARCHAR(100) NOT NULL DEFAULT '',
    f_manufsn    VARCHAR(100) NOT NULL DEFAULT '',
    f_itemgroup  VARCHAR(100) NOT NULL DEFAULT '',
    f_startdate  DATE         NOT NULL DEFAULT '1899-12-30',
    f_enddate    DATE         NOT NULL DEFAULT '1899-12-30',
    PRIMARY KEY (f_contractid, f_line),
    KEY ix_ctr1_internalsn (f_internalsn),
    KEY ix_ctr1_manufsn (f_manufsn),
    KEY ix_ctr1_itemgroup (f_itemgroup)
) ENGINE=InnoDB;
