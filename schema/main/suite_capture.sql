-- Shop-floor capture documents: one header table, serial-line table and (for the inspections
-- and repairs) defect-line table per kind of scan document, the product component list and
-- the repair replacement lines. A scan document number is the creation day as YYYYMMDD
-- followed by a three-digit counter. The tables of one kind share one layout, made once and
-- copied, so every capture header table keeps the same columns in the same order (the
-- traceability query reads t_BcMo and t_BcQc through one union of all columns, and t_BcMoBK
-- mirrors t_BcMo); likewise the serial-line and the defect-line tables.

CREATE TABLE t_Bcys (
    F_Bco        BIGINT       NOT NULL,
    F_Gx         VARCHAR(100) NOT NULL DEFAULT '',
    F_Bm         VARCHAR(100) NOT NULL DEFAULT '',
    F_Sb         VARCHAR(100) NOT NULL DEFAULT '',
    F_Mo         VARCHAR(100) NOT NULL DEFAULT '',
    F_Qo         DOUBLE       NOT NULL DEFAULT 0,
    F_Remark     VARCHAR(255) NOT NULL DEFAULT '',
    F_HeadFree1  VARCHAR(255) NOT NULL DEFAULT '',
    F_HeadFree2  VARCHAR(255) NOT NULL DEFAULT '',
    F_HeadFree3  VARCHAR(255) NOT NULL DEFAULT '',
    F_HeadFree4  VARCHAR(255) NOT NULL DEFAULT '',
    F_HeadFree5  VARCHAR(255) NOT NULL DEFAULT '',
    F_UserId     VARCHAR(100) NOT NULL DEFAULT '',
    F_CreateDate DATETIME     NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_PiLiang    DOUBLE       NOT NULL DEFAULT 0,
    PRIMARY KEY (F_Bco),
    KEY ix_bcys_user (F_UserId)
) ENGINE=InnoDB;

CREATE TABLE t_bcwl LIKE t_Bcys;
CREATE TABLE t_Bclw LIKE t_Bcys;
CREATE TABLE t_BcMo LIKE t_Bcys;
CREATE TABLE t_BcQc LIKE t_Bcys;
CREATE TABLE t_BcMr LIKE t_Bcys;
CREATE TABLE t_BcQcU LIKE t_Bcys;
CREATE TABLE t_BcMoBK LIKE t_Bcys;
CREATE TABLE t_BcOqc LIKE t_Bcys;

CREATE TABLE t_bcys1 (
    F_Bco        BIGINT       NOT NULL,
    F_No         SMALLINT     NOT NULL,
    F_SysSerial  BIGINT       NOT NULL DEFAULT 0,
    F_LineNum    SMALLINT     NOT NULL DEFAULT 0,
    F_Batchnum   VARCHAR(100) NOT NULL DEFAULT '',
    F_IntrSerial VARCHAR(100) NOT NULL DEFAULT '',
    F_BatchId    VARCHAR(100) NOT NULL DEFAULT '',
    F_SuppSerial VARCHAR(100) NOT NULL DEFAULT '',
    F_ItemCode   VARCHAR(100) NOT NULL DEFAULT '',
    F_ItemName   VARCHAR(255) NOT NULL DEFAULT '',
    F_ItemType   VARCHAR(100) NOT NULL DEFAULT '',
    F_WhsCode    VARCHAR(100) NOT NULL DEFAULT '',
    F_WhsName    VARCHAR(255) NOT NULL DEFAULT '',
    F_Quantity   DOUBLE       NOT NULL DEFAULT 0,
    F_CardCode   VARCHAR(100) NOT NULL DEFAULT '',
    F_CardName   VARCHAR(255) NOT NULL DEFAULT '',
    F_Located    VARCHAR(255) NOT NULL DEFAULT '',
    F_Remark     VARCHAR(255) NOT NULL DEFAULT '',
    F_GrntStart  DATETIME     NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_GrntExp    DATETIME     NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_Status     SMALLINT     NOT NULL DEFAULT 0,
    F_Direction  SMALLINT     NOT NULL DEFAULT 0,
    F_CreateDate DATETIME     NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_PrdDate    DATETIME     NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_Indate     DATETIME     NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_ExpDate    DATETIME     NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_DocDate    DATETIME     NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_BaseType   VARCHAR(255) NOT NULL DEFAULT '',
    F_BaseEntry  VARCHAR(255) NOT NULL DEFAULT '',
    F_BaseNum    VARCHAR(100) NOT NULL DEFAULT '',
    F_BaseLinNum SMALLINT     NOT NULL DEFAULT 0,
    F_RowFree1   VARCHAR(255) NOT NULL DEFAULT '',
    F_RowFree2   VARCHAR(255) NOT NULL DEFAULT '',
    F_RowFree3   VARCHAR(255) NOT NULL DEFAULT '',
    F_RowFree4   VARCHAR(255) NOT NULL DEFAULT '',
    F_RowFree5   VARCHAR(255) NOT NULL DEFAULT '',
    F_RowFree6   VARCHAR(255) NOT NULL DEFAULT '',
    F_RowFree7   VARCHAR(255) NOT NULL DEFAULT '',
    F_RowFree8   VARCHAR(255) NOT NULL DEFAULT '',
    F_RowFree9   VARCHAR(255) NOT NULL DEFAULT '',
    F_RowFree10  VARCHAR(255) NOT NULL DEFAULT '',
    PRIMARY KEY (F_Bco, F_No),
    KEY ix_bcys1_sysserial (F_SysSerial),
    KEY ix_bcys1_serial (F_IntrSerial)
) ENGINE=InnoDB;

-- Outside barcodes, numbered in F_SysSerial within this table.
CREATE TABLE t_bcwl1 LIKE t_bcys1;
CREATE TABLE t_Bclw1 LIKE t_bcys1;
CREATE TABLE t_BcMo1 LIKE t_bcys1;

-- Component serials, numbered by F_LineNum under their product line.
CREATE TABLE t_BcMo2 (
    F_Bco        BIGINT       NOT NULL,
    F_No         SMALLINT     NOT NULL,
    F_SysSerial  BIGINT       NOT NULL DEFAULT 0,
    F_LineNum    SMALLINT     NOT NULL,
    F_Batchnum   VARCHAR(100) NOT NULL DEFAULT '',
    F_IntrSerial VARCHAR(100) NOT NULL DEFAULT '',
    F_BatchId    VARCHAR(100) NOT NULL DEFAULT '',
    F_SuppSerial VARCHAR(100) NOT NULL DEFAULT '',
    F_ItemCode   VARCHAR(100) NOT NULL DEFAULT '',
    F_ItemName   VARCHAR(255) NOT NULL DEFAULT '',
    F_ItemType   VARCHAR(100) NOT NULL DEFAULT '',
    F_WhsCode    VARCHAR(100) NOT NULL DEFAULT '',
    F_WhsName    VARCHAR(255) NOT NULL DEFAULT '',
    F_Quantity   DOUBLE       NOT NULL DEFAULT 0,
    F_CardCode   VARCHAR(100) NOT NULL DEFAULT '',
    F_CardName   VARCHAR(255) NOT NULL DEFAULT '',
    F_Located    VARCHAR(255) NOT NULL DEFAULT '',
    F_Remark     VARCHAR(255) NOT NULL DEFAULT '',
    F_GrntStart  DATETIME     NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_GrntExp    DATETIME     NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_Status     SMALLINT     NOT NULL DEFAULT 0,
    F_Direction  SMALLINT     NOT NULL DEFAULT 0,
    F_CreateDate DATETIME     NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_PrdDate    DATETIME     NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_Indate     DATETIME     NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_ExpDate    DATETIME     NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_DocDate    DATETIME     NOT NULL DEFAULT '1899-12-30 00:00:00',
    F_BaseType   VARCHAR(255) NOT NULL DEFAULT '',
    F_BaseEntry  VARCHAR(255) NOT NULL DEFAULT '',
    F_BaseNum    VARCHAR(100) NOT NULL DEFAULT '',
    F_BaseLinNum SMALLINT     NOT NULL DEFAULT 0,
    F_RowFree1   VARCHAR(255) NOT NULL DEFAULT '',
    F_RowFree2   VARCHAR(255) NOT NULL DEFAULT '',
    F_RowFree3   VARCHAR(255) NOT NULL DEFAULT '',
    F_RowFree4   VARCHAR(255) NOT NULL DEFAULT '',
    F_RowFree5   VARCHAR(255) NOT NULL DEFAULT '',
    F_RowFree6   VARCHAR(255) NOT NULL DEFAULT '',
    F_RowFree7   VARCHAR(255) NOT NULL DEFAULT '',
    F_RowFree8   VARCHAR(255) NOT NULL DEFAULT '',
    F_RowFree9   VARCHAR(255) NOT NULL DEFAULT '',
    F_RowFree10  VARCHAR(255) NOT NULL DEFAULT '',
    PRIMARY KEY (F_Bco, F_No, F_LineNum),
    KEY ix_bcmo2_sysserial (F_SysSerial),
    KEY ix_bcmo2_serial (F_IntrSerial)
) ENGINE=InnoDB;

CREATE TABLE t_BcQc1 LIKE t_bcys1;

-- The product component list: one line per product serial.
CREATE TABLE t_BcOitm LIKE t_bcys1;
CREATE TABLE t_Bcitm1 LIKE t_BcMo2;
CREATE TABLE t_BcMr1 LIKE t_bcys1;
CREATE TABLE t_BcQcU1 LIKE t_bcys1;
CREATE TABLE t_BcOqc1 LIKE t_bcys1;

CREATE TABLE t_bcys2 (
    F_Bco      BIGINT       NOT NULL,
    F_No       SMALLINT     NOT NULL,
    F_Csxh     SMALLINT     NOT NULL,
    F_Bldm     VARCHAR(100) NOT NULL DEFAULT '',
    F_Blxx     VARCHAR(255) NOT NULL DEFAULT '',
    F_Blyy     VARCHAR(255) NOT NULL DEFAULT '',
    F_Sjsl     DOUBLE       NOT NULL DEFAULT 0,
    F_Blsl     DOUBLE       NOT NULL DEFAULT 0,
    F_Pjlx     VARCHAR(100) NOT NULL DEFAULT '',
    F_Pjpd     VARCHAR(100) NOT NULL DEFAULT '',
    F_Ysy      VARCHAR(100) NOT NULL DEFAULT '',
    F_Lsdc     VARCHAR(255) NOT NULL DEFAULT '',
    F_Cqdc     VARCHAR(255) NOT NULL DEFAULT '',
    F_Xgqr     VARCHAR(255) NOT NULL DEFAULT '',
    F_Clyj     VARCHAR(255) NOT NULL DEFAULT '',
    F_Remark   VARCHAR(255) NOT NULL DEFAULT '',
    F_RowFree1 VARCHAR(255) NOT NULL DEFAULT '',
    F_RowFree2 VARCHAR(255) NOT NULL DEFAULT '',
    F_RowFree3 VARCHAR(255) NOT NULL DEFAULT '',
    F_RowFree4 VARCHAR(255) NOT NULL DEFAULT '',
    F_RowFree5 VARCHAR(255) NOT NULL DEFAULT '',
    PRIMARY KEY (F_Bco, F_No, F_Csxh)
) ENGINE=InnoDB;

CREATE TABLE t_bcwl2 LIKE t_bcys2;
CREATE TABLE t_Bclw2 LIKE t_bcys2;
CREATE TABLE t_BcQc2 LIKE t_bcys2;
CREATE TABLE t_BcMr2 LIKE t_bcys2;
CREATE TABLE t_BcQcU2 LIKE t_bcys2;
CREATE TABLE t_BcOqc2 LIKE t_bcys2;

-- Repair replacement lines: the part that was in the product and the part that replaced it
-- (F_NSysSerial 0 while none has).
CREATE TABLE t_BcMr3 (
    F_Bco         BIGINT       NOT NULL,
    F_No          SMALLINT     NOT NULL,
    F_LineNum     SMALLINT     NOT NULL,
    F_SysSerial   BIGINT       NOT NULL DEFAULT 0,
    F_Batchnum    VARCHAR(100) NOT NULL DEFAULT '',
    F_IntrSerial  VARCHAR(100) NOT NULL DEFAULT '',
    F_BatchId     VARCHAR(100) NOT NULL DEFAULT '',
    F_SuppSerial  VARCHAR(100) NOT NULL DEFAULT '',
    F_ItemCode    VARCHAR(100) NOT NULL DEFAULT '',
    F_Quantity    DOUBLE       NOT NULL DEFAULT 0,
    F_NSysSerial  BIGINT       NOT NULL DEFAULT 0,
    F_NBatchnum   VARCHAR(100) NOT NULL DEFAULT '',
    F_NIntrSerial VARCHAR(100) NOT NULL DEFAULT '',
    F_NBatchId    VARCHAR(100) NOT NULL DEFAULT '',
    F_NSuppSerial VARCHAR(100) NOT NULL DEFAULT '',
    F_NItemCode   VARCHAR(100) NOT NULL DEFAULT '',
    F_NQuantity   DOUBLE       NOT NULL DEFAULT 0,
    F_Blyy        VARCHAR(255) NOT NULL DEFAULT '',
    F_Remark      VARCHAR(255) NOT NULL DEFAULT '',
    PRIMARY KEY (F_Bco, F_No, F_LineNum),
    KEY ix_bcmr3_old (F_SysSerial),
    KEY ix_bcmr3_new (F_NSysSerial)
) ENGINE=InnoDB;
