-- Picture database (the main database's name followed by "_pic"): engineering-sheet and item
-- pictures, and files attached to sales quotation lines.

-- Picture 1 and 2 belong to the item's engineering sheet, picture 3 is the item's own.
CREATE TABLE T_EPicture (
    F_ItemNo  VARCHAR(49) NOT NULL,
    F_No      SMALLINT    NOT NULL,
    F_Picture LONGBLOB    NULL,
    PRIMARY KEY (F_ItemNo, F_No)
) ENGINE=InnoDB;

-- The one file attached to a sales quotation line.
CREATE TABLE t_bprice_attach (
    F_QuotNo   BIGINT      NOT NULL,
    F_ItemNo   VARCHAR(49) NOT NULL,
    F_AttachNo SMALLINT    NOT NULL DEFAULT 0,
    F_FileName VARCHAR(99) NOT NULL DEFAULT '',
    F_Attach   LONGBLOB    NULL,
    PRIMARY KEY (F_QuotNo, F_ItemNo)
) ENGINE=InnoDB;
