-- Picture database (the main database's name followed by "_pic"): engineering-sheet and item
-- pictures, and files attached to sales quotation lines.

-- Pictures of an item: 1 and 2 belong to its engineering sheet, 3 is the item's own picture.
CREATE TABLE IF NOT EXISTS T_EPicture (
    F_ItemNo VARCHAR(50) NOT NULL,
    F_No SMALLINT NOT NULL,
    F_Picture LONGBLOB NULL,
    PRIMARY KEY (F_ItemNo, F_No)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- The one attached file of a sales quotation line.
CREATE TABLE IF NOT EXISTS t_bprice_attach (
    F_QuotNo BIGINT NOT NULL,
    F_ItemNo VARCHAR(50) NOT NULL,
    F_AttachNo SMALLINT NOT NULL DEFAULT 0,
    F_FileName VARCHAR(255) NOT NULL DEFAULT '',
    F_Attach LONGBLOB NULL,
    PRIMARY KEY (F_QuotNo, F_ItemNo)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
