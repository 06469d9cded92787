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
