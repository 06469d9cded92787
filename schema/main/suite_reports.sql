-- The user-defined SQL reports and the register of print templates, each filed under a report
-- group by the group's title.
CREATE TABLE t_sqlreport (
    f_Name    VARCHAR(99)  NOT NULL,
    f_Type    VARCHAR(99)  NULL DEFAULT '',
    f_SqlText TEXT         NULL,
    PRIMARY KEY (f_Name),
    KEY ix_sqlreport_type (f_Type)
) ENGINE=InnoDB;

CREATE TABLE T_PrintReport (
    f_name    VARCHAR(99)  NOT NULL,
    f_type    VARCHAR(99)  NULL DEFAULT '',
    f_FileDis VARCHAR(255) NULL DEFAULT '',
    PRIMARY KEY (f_name),
    KEY ix_printreport_type (f_type)
) ENGINE=InnoDB;

-- Short internal notices, each filed under a message group by the group's name.
CREATE TABLE t_message (
    f_code      BIGINT       NOT NULL,
    f_name      VARCHAR(99)  NOT NULL DEFAULT '',
    f_type      VARCHAR(99)  NOT NULL DEFAULT '',
    f_message   TEXT         NULL,
    f_creatdate DATETIME     NOT NULL DEFAULT '1899-12-30 00:00:00',
    f_owner     VARCHAR(99)  NOT NULL DEFAULT '',
    PRIMARY KEY (f_code),
    KEY ix_message_type (f_type)
) ENGINE=InnoDB;

-- The document register: each document filed under a document group by the group's name,
-- with its log of creations, changes and openings; its files are rows of t_atc1 under
-- document type "docmanager".
CREATE TABLE t_docmanager (
    f_doccode     BIGINT        NOT NULL,
    f_doctype     VARCHAR(99)   NOT NULL DEFAULT '',
    f_docname     VARCHAR(50)   NOT NULL DEFAULT '',
    f_statusnum   VARCHAR(60)   NOT NULL DEFAULT '',
    F_docproperty VARCHAR(60)   NOT NULL DEFAULT '',
    f_docnum      VARCHAR(100)  NOT NULL DEFAULT '',
    f_createdby   VARCHAR(100)  NOT NULL DEFAULT '',
    f_owner       VARCHAR(100)  NOT NULL DEFAULT '',
    f_dateupdate  VARCHAR(20)   NOT NULL DEFAULT '',
    f_dockey      VARCHAR(2000) NOT NULL DEFAULT '',
    f_docabstract VARCHAR(2000) NOT NULL DEFAULT '',
    f_descriptio  VARCHAR(2000) NOT NULL DEFAULT '',
    f_doclog      TEXT          NULL,
    PRIMARY KEY (f_doccode),
    KEY ix_docmanager_type (f_doctype)
) ENGINE=InnoDB;
