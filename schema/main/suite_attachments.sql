-- Attachment lines of the suite's documents and of items, each document kind under its own
-- document type ("eitem" for items).

CREATE TABLE t_atc1 (
    F_DocType  VARCHAR(100) NOT NULL,
    F_AbsEntry BIGINT       NOT NULL,
    F_Line     SMALLINT     NOT NULL,
    F_FileName VARCHAR(255) NOT NULL DEFAULT '',
    F_Date     DATE         NOT NULL DEFAULT '1899-12-30',
    F_UsrID    VARCHAR(100) NOT NULL DEFAULT '',
    F_SrcPath  VARCHAR(255) NOT NULL DEFAULT '',
    F_TrgtPath VARCHAR(255) NOT NULL DEFAULT '',
    PRIMARY KEY (F_DocType, F_AbsEntry, F_Line)
) ENGINE=InnoDB;
