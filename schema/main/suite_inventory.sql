-- Suite inventory documents (goods receipts and issues outside purchasing and sales, stock
-- transfers) and stock cost revaluation, each a header with numbered lines.

-- Receipts and issues made from a service call carry its number in F_PartNo.
CREATE TABLE t_oign (
    F_DocNo     BIGINT       NOT NULL,
    F_DocDate   DATETIME     NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_User      VARCHAR(100) NOT NULL DEFAULT '',
    F_OrderType VARCHAR(100) NOT NULL DEFAULT '',
    F_PartNo    VARCHAR(100) NOT NULL DEFAULT '',
    F_jrnlMemo  VARCHAR(255) NOT NULL DEFAULT '',
    F_Comments  VARCHAR(255) NOT NULL DEFAULT '',
    PRIMARY KEY (F_DocNo),
    KEY ix_oign_partno (F_PartNo)
) ENGINE=InnoDB;

-- The stock cost of each line is written by the document window after the lines are saved.
CREATE TABLE t_ign1 (
    F_DocNo         BIGINT       NOT NULL,
    F_No            SMALLINT     NOT NULL,
    F_ItemNo        VARCHAR(100) NOT NULL DEFAULT '',
    F_ItemName      VARCHAR(255) NOT NULL DEFAULT '',
    F_Qty           DOUBLE       NOT NULL DEFAULT 0,
    F_PlaceId       VARCHAR(100) NOT NULL DEFAULT '',
    F_Price         DOUBLE       NOT NULL DEFAULT 0,
    F_DisPerRow     DOUBLE       NOT NULL DEFAULT 0,
    F_CurrencyID    VARCHAR(100) NOT NULL DEFAULT '',
    F_Rate          DOUBLE       NOT NULL DEFAULT 0,
    F_Tax           DOUBLE       NOT NULL DEFAULT 0,
    F_ProJect       VARCHAR(100) NOT NULL DEFAULT '',
    F_Accont        VARCHAR(100) NOT NULL DEFAULT '',
    F_CItemNo       VARCHAR(100) NOT NULL DEFAULT '',
    F_SItemNo       VARCHAR(100) NOT NULL DEFAULT '',
    F_Free1         VARCHAR(255) NOT NULL DEFAULT '',
    F_Remark        VARCHAR(255) NOT NULL DEFAULT '',
    F_StockPrice    DOUBLE       NOT NULL DEFAULT 0,
    F_StockCurrency VARCHAR(100) NOT NULL DEFAULT '',
    PRIMARY KEY (F_DocNo, F_No)
) ENGINE=InnoDB;

CREATE TABLE t_Oige LIKE t_oign;

CREATE TABLE t_ige1 LIKE t_ign1;

CREATE TABLE t_Owtr (
    F_DocNo       BIGINT       NOT NULL,
    F_DocDate     DATETIME     NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_User        VARCHAR(100) NOT NULL DEFAULT '',
    F_OrderType   VARCHAR(100) NOT NULL DEFAULT '',
    F_PartNo      VARCHAR(100) NOT NULL DEFAULT '',
    F_jrnlMemo    VARCHAR(255) NOT NULL DEFAULT '',
    F_Comments    VARCHAR(255) NOT NULL DEFAULT '',
    F_UserName    VARCHAR(255) NOT NULL DEFAULT '',
    F_Attn        VARCHAR(255) NOT NULL DEFAULT '',
    F_DeliverAddr VARCHAR(255) NOT NULL DEFAULT '',
    F_SalesId     VARCHAR(100) NOT NULL DEFAULT '',
    F_Greight     DOUBLE       NOT NULL DEFAULT 0,
    PRIMARY KEY (F_DocNo)
) ENGINE=InnoDB;

CREATE TABLE t_wtr1 (
    F_DocNo         BIGINT       NOT NULL,
    F_No            SMALLINT     NOT NULL,
    F_ItemNo        VARCHAR(100) NOT NULL DEFAULT '',
    F_ItemName      VARCHAR(255) NOT NULL DEFAULT '',
    F_Qty           DOUBLE       NOT NULL DEFAULT 0,
    F_PlaceId       VARCHAR(100) NOT NULL DEFAULT '',
    F_Price         DOUBLE       NOT NULL DEFAULT 0,
    F_DisPerRow     DOUBLE       NOT NULL DEFAULT 0,
    F_CurrencyID    VARCHAR(100) NOT NULL DEFAULT '',
    F_Rate          DOUBLE       NOT NULL DEFAULT 0,
    F_Tax           DOUBLE       NOT NULL DEFAULT 0,
    F_ProJect       VARCHAR(100) NOT NULL DEFAULT '',
    F_Accont        VARCHAR(100) NOT NULL DEFAULT '',
    F_CItemNo       VARCHAR(100) NOT NULL DEFAULT '',
    F_SItemNo       VARCHAR(100) NOT NULL DEFAULT '',
    F_Free1         VARCHAR(255) NOT NULL DEFAULT '',
    F_Remark        VARCHAR(255) NOT NULL DEFAULT '',
    F_PlaceTo       VARCHAR(100) NOT NULL DEFAULT '',
    F_StockPrice    DOUBLE       NOT NULL DEFAULT 0,
    F_StockCurrency VARCHAR(100) NOT NULL DEFAULT '',
    PRIMARY KEY (F_DocNo, F_No)
) ENGINE=InnoDB;

CREATE TABLE t_Omrv (
    F_DocNo     BIGINT       NOT NULL,
    F_DocDate   DATETIME     NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_DueDate   DATETIME     NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_OrderType VARCHAR(100) NOT NULL DEFAULT '',
    F_Ref1      VARCHAR(255) NOT NULL DEFAULT '',
    F_jrnlMemo  VARCHAR(255) NOT NULL DEFAULT '',
    F_Comments  VARCHAR(255) NOT NULL DEFAULT '',
    PRIMARY KEY (F_DocNo)
) ENGINE=InnoDB;

CREATE TABLE t_mrv1 (
    F_DocNo       BIGINT       NOT NULL,
    F_LineNum     SMALLINT     NOT NULL,
    F_ItemNo      VARCHAR(100) NOT NULL DEFAULT '',
    F_StockQty    DOUBLE       NOT NULL DEFAULT 0,
    F_PlaceId     VARCHAR(100) NOT NULL DEFAULT '',
    F_Price       DOUBLE       NOT NULL DEFAULT 0,
    F_RActPrice   DOUBLE       NOT NULL DEFAULT 0,
    F_CurrencyID  VARCHAR(100) NOT NULL DEFAULT '',
    F_RincmAcct   VARCHAR(100) NOT NULL DEFAULT '',
    F_RdcrmAcct   VARCHAR(100) NOT NULL DEFAULT '',
    F_Remark      VARCHAR(255) NOT NULL DEFAULT '',
    F_CurrencyOld VARCHAR(100) NOT NULL DEFAULT '',
    PRIMARY KEY (F_DocNo, F_LineNum)
) ENGINE=InnoDB;
