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
