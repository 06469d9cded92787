-- CRM: activities with their notified users, sales opportunities with their stage, partner and
-- competitor lines, and the message-alert definitions. Activities and opportunities are
-- numbered by the largest number plus one at their first save; the keys keep two
-- workstations from filing two records under one number.

CREATE TABLE t_oclg (
    f_clgcode    BIGINT        NOT NULL,
    f_action     VARCHAR(60)   NOT NULL DEFAULT '',
    f_cntcttype  VARCHAR(60)   NOT NULL DEFAULT '',
    f_cntctsbjct VARCHAR(100)  NOT NULL DEFAULT '',
    f_cardtype   VARCHAR(1)    NOT NULL DEFAULT '',
    f_cardcode   VARCHAR(100)  NOT NULL DEFAULT '',
    f_cardname   VARCHAR(200)  NOT NULL DEFAULT '',
    f_cntctcode  VARCHAR(100)  NOT NULL DEFAULT '',
    f_tel        VARCHAR(60)   NOT NULL DEFAULT '',
    f_attenduser VARCHAR(100)  NOT NULL DEFAULT '',
    f_ownercode  VARCHAR(100)  NOT NULL DEFAULT '',
    f_details    VARCHAR(200)  NOT NULL DEFAULT '',
    f_recontact  DATE          NOT NULL DEFAULT '1899-12-30',
    f_begintime  VARCHAR(20)   NOT NULL DEFAULT '',
    f_enddate    DATE          NOT NULL DEFAULT '1899-12-30',
    f_endtime    VARCHAR(20)   NOT NULL DEFAULT '',
    f_priority   SMALLINT      NOT NULL DEFAULT 2,
    f_location   VARCHAR(500)  NOT NULL DEFAULT '',
    -- No status read as 没开始.
    f_status     SMALLINT      NULL DEFAULT NULL,
    f_notes      TEXT          NOT NULL DEFAULT '',
    f_doctype    VARCHAR(60)   NOT NULL DEFAULT '',
    f_docnum     VARCHAR(100)  NOT NULL DEFAULT '',
    f_parenttype VARCHAR(20)   NOT NULL DEFAULT '',
    f_parentid   BIGINT        NOT NULL DEFAULT 0,
    f_prevactvty BIGINT        NOT NULL DEFAULT 0,
    PRIMARY KEY (f_clgcode),
    KEY ix_oclg_parent (f_parenttype, f_parentid),
    KEY ix_oclg_card (f_cardcode)
) ENGINE=InnoDB;

-- The users an activity is to be told about, one row per user.
CREATE TABLE t_clg1 (
    f_clgcode  BIGINT       NOT NULL,
    f_userid   VARCHAR(60)  NOT NULL,
    f_username VARCHAR(60)  NOT NULL DEFAULT '',
    f_comment  VARCHAR(200) NOT NULL DEFAULT '',
    f_remark   VARCHAR(200) NOT NULL DEFAULT '',
    PRIMARY KEY (f_clgcode, f_userid),
    KEY ix_clg1_user (f_userid)
) ENGINE=InnoDB;

CREATE TABLE t_oopr (
    f_opprid     BIGINT        NOT NULL,
    F_Name       VARCHAR(100)  NOT NULL DEFAULT '',
    f_cardtype   VARCHAR(1)    NOT NULL DEFAULT '',
    f_cardcode   VARCHAR(100)  NOT NULL DEFAULT '',
    f_cardname   VARCHAR(200)  NOT NULL DEFAULT '',
    f_cprcode    VARCHAR(100)  NOT NULL DEFAULT '',
    F_status     SMALLINT      NULL DEFAULT NULL,
    f_opendate   DATE          NOT NULL DEFAULT '1899-12-30',
    f_closedate  DATE          NOT NULL DEFAULT '1899-12-30',
    f_territory  VARCHAR(100)  NOT NULL DEFAULT '',
    f_slpcode    VARCHAR(100)  NOT NULL DEFAULT '',
    F_OwnerCode  VARCHAR(100)  NOT NULL DEFAULT '',
    f_per        DOUBLE        NOT NULL DEFAULT 0,
    f_diftype    SMALLINT      NULL DEFAULT NULL,
    f_preddate   DATE          NOT NULL DEFAULT '1899-12-30',
    f_maxsumsys  DOUBLE        NOT NULL DEFAULT 0,
    f_wtsumsys   DOUBLE        NOT NULL DEFAULT 0,
    f_prcnprof   DOUBLE        NOT NULL DEFAULT 0,
    f_sumprofs   DOUBLE        NOT NULL DEFAULT 0,
    f_reason     VARCHAR(500)  NOT NULL DEFAULT '',
    f_chncrdtype VARCHAR(1)    NOT NULL DEFAULT '',
    f_chncrdcode VARCHAR(100)  NOT NULL DEFAULT '',
    f_chncrdname VARCHAR(200)  NOT NULL DEFAULT '',
    f_chncrdcon  VARCHAR(100)  NOT NULL DEFAULT '',
    f_prjcode    VARCHAR(100)  NOT NULL DEFAULT '',
    F_source     VARCHAR(100)  NOT NULL DEFAULT '',
    f_industry   VARCHAR(100)  NOT NULL DEFAULT '',
    f_memo       VARCHAR(200)  NOT NULL DEFAULT '',
    f_doctype    VARCHAR(60)   NOT NULL DEFAULT '',
    f_docnum     VARCHAR(100)  NOT NULL DEFAULT '',
    f_docchkbox  SMALLINT      NOT NULL DEFAULT 0,
    f_remark     VARCHAR(200)  NOT NULL DEFAULT '',
    PRIMARY KEY (f_opprid),
    KEY ix_oopr_card (f_cardcode)
) ENGINE=InnoDB;

-- The stages an opportunity went through; a line names its stage by the stage's name.
CREATE TABLE t_opr1 (
    F_opprid      BIGINT        NOT NULL,
    F_Line        SMALLINT      NOT NULL,
    f_opendate    DATE          NULL DEFAULT NULL,
    f_closedate   DATE          NULL DEFAULT NULL,
    f_slpcode     VARCHAR(100)  NOT NULL DEFAULT '',
    f_step_id     VARCHAR(255)  NOT NULL DEFAULT '',
    f_closeprcnt  DOUBLE        NOT NULL DEFAULT 0,
    f_maxsumloc   DOUBLE        NOT NULL DEFAULT 0,
    f_wtsumloc    DOUBLE        NOT NULL DEFAULT 0,
    f_memo        VARCHAR(200)  NOT NULL DEFAULT '',
    f_objtype     VARCHAR(60)   NOT NULL DEFAULT '',
    f_docnumber   VARCHAR(100)  NULL DEFAULT NULL,
    f_action      BIGINT        NULL DEFAULT NULL,
    f_chncrdtype  VARCHAR(1)    NOT NULL DEFAULT '',
    f_chncrdcode  VARCHAR(100)  NOT NULL DEFAULT '',
    f_chncrdname  VARCHAR(200)  NOT NULL DEFAULT '',
    f_chncrdcon   VARCHAR(100)  NOT NULL DEFAULT '',
    f_owner       VARCHAR(100)  NOT NULL DEFAULT '',
    PRIMARY KEY (F_opprid, F_Line),
    KEY ix_opr1_step (f_step_id)
) ENGINE=InnoDB;

-- The partners of an opportunity; the relationship name is kept in f_memo and the note in
-- f_relatcard, as the window has always stored them.
CREATE TABLE t_opr2 (
    f_opprid    BIGINT        NOT NULL,
    f_line      SMALLINT      NOT NULL,
    f_parterid  VARCHAR(255)  NOT NULL DEFAULT '',
    f_memo      VARCHAR(255)  NOT NULL DEFAULT '',
    f_orlcode   VARCHAR(60)   NOT NULL DEFAULT '',
    f_relatcard VARCHAR(200)  NOT NULL DEFAULT '',
    PRIMARY KEY (f_opprid, f_line)
) ENGINE=InnoDB;

-- The competitors of an opportunity; the threat level's word is kept in f_memo and the note
-- (up to 200 characters, as its cell takes) in f_threatlevl.
CREATE TABLE t_opr3 (
    f_opprid     BIGINT        NOT NULL,
    f_line       SMALLINT      NOT NULL,
    f_competid   VARCHAR(255)  NOT NULL DEFAULT '',
    f_memo       VARCHAR(200)  NOT NULL DEFAULT '',
    f_threatlevl VARCHAR(200)  NOT NULL DEFAULT '',
    f_won        SMALLINT      NOT NULL DEFAULT 0,
    PRIMARY KEY (f_opprid, f_line)
) ENGINE=InnoDB;

-- Message alerts: the title and detail queries the alert window runs for each user. Names are
-- told apart by their letters' case, so an alert is found for a change or a delete by its own name.
CREATE TABLE t_alert (
    F_Name    VARCHAR(99) COLLATE utf8mb4_bin NOT NULL,
    F_Type    TEXT        NOT NULL DEFAULT '',
    F_SqlText TEXT        NOT NULL DEFAULT '',
    PRIMARY KEY (F_Name)
) ENGINE=InnoDB;

-- Service calls, numbered by the largest number plus one at their first save, with their
-- solution lines, linked-document and equipment lines, process records and return visits.
CREATE TABLE t_oscl (
    f_callid      BIGINT        NOT NULL,
    f_internalsn  VARCHAR(100)  NOT NULL DEFAULT '',
    f_manufsn     VARCHAR(100)  NOT NULL DEFAULT '',
    f_itemcode    VARCHAR(100)  NOT NULL DEFAULT '',
    f_itemname    VARCHAR(200)  NOT NULL DEFAULT '',
    f_itemgroup   VARCHAR(100)  NOT NULL DEFAULT '',
    f_closedate   DATETIME      NULL DEFAULT NULL,
    f_cstmrcode   VARCHAR(100)  NOT NULL DEFAULT '',
    f_cstmrname   VARCHAR(200)  NOT NULL DEFAULT '',
    f_cntctcode   VARCHAR(100)  NOT NULL DEFAULT '',
    f_tel         VARCHAR(60)   NOT NULL DEFAULT '',
    f_status      VARCHAR(60)   NOT NULL DEFAULT '',
    f_priority    VARCHAR(20)   NOT NULL DEFAULT '',
    f_createdate  DATE          NOT NULL DEFAULT '1899-12-30',
    f_subject     VARCHAR(500)  NOT NULL DEFAULT '',
    f_origin      VARCHAR(60)   NOT NULL DEFAULT '',
    f_problemtype VARCHAR(60)   NOT NULL DEFAULT '',
    f_calltype    VARCHAR(60)   NOT NULL DEFAULT '',
    f_technician  VARCHAR(100)  NOT NULL DEFAULT '',
    f_createdby   VARCHAR(100)  NOT NULL DEFAULT '',
    f_respbydate  DATETIME      NULL DEFAULT NULL,
    f_respondate  DATETIME      NULL DEFAULT NULL,
    f_contractid  VARCHAR(100)  NULL DEFAULT NULL,
    f_cntrctdate  DATETIME      NULL DEFAULT NULL,
    f_assignee    VARCHAR(100)  NOT NULL DEFAULT '',
    f_queue       VARCHAR(60)   NOT NULL DEFAULT '',
    f_owner       VARCHAR(100)  NOT NULL DEFAULT '',
    f_resoldate   DATETIME      NULL DEFAULT NULL,
    f_resolondate DATETIME      NULL DEFAULT NULL,
    f_gzsm        VARCHAR(500)  NOT NULL DEFAULT '',
    f_gzfx        VARCHAR(500)  NOT NULL DEFAULT '',
    f_gzcl        VARCHAR(500)  NOT NULL DEFAULT '',
    f_khyj        VARCHAR(500)  NOT NULL DEFAULT '',
    f_descrption  VARCHAR(2000) NOT NULL DEFAULT '',
    f_resolution  VARCHAR(2000) NOT NULL DEFAULT '',
    f_expdate     DATE          NOT NULL DEFAULT '1899-12-30',
    PRIMARY KEY (f_callid),
    KEY ix_oscl_customer (f_cstmrcode),
    KEY ix_oscl_serial (f_internalsn)
) ENGINE=InnoDB;

CREATE TABLE t_scl1 (
    f_callid      BIGINT        NOT NULL,
    f_line        SMALLINT      NOT NULL,
    f_sltcode     BIGINT        NOT NULL DEFAULT 0,
    f_subject     VARCHAR(200)  NOT NULL DEFAULT '',
    f_symptom     VARCHAR(2000) NOT NULL DEFAULT '',
    f_cause       VARCHAR(2000) NOT NULL DEFAULT '',
    f_description VARCHAR(2000) NOT NULL DEFAULT '',
    f_dateupdate  DATE          NULL DEFAULT NULL,
    f_owner       VARCHAR(100)  NOT NULL DEFAULT '',
    f_statusnum   VARCHAR(60)   NOT NULL DEFAULT '',
    PRIMARY KEY (f_callid, f_line)
) ENGINE=InnoDB;

CREATE TABLE t_scl4 (
    f_callid     BIGINT        NOT NULL,
    f_line       SMALLINT      NOT NULL,
    f_objtype    VARCHAR(60)   NOT NULL DEFAULT '',
    f_objcode    VARCHAR(100)  NOT NULL DEFAULT '',
    f_createdate DATE          NULL DEFAULT NULL,
    f_remark     VARCHAR(200)  NOT NULL DEFAULT '',
    f_itemcode   VARCHAR(100)  NOT NULL DEFAULT '',
    f_itemname   VARCHAR(200)  NOT NULL DEFAULT '',
    f_internalsn VARCHAR(100)  NOT NULL DEFAULT '',
    f_qty        DOUBLE        NOT NULL DEFAULT 0,
    f_stockfrom  VARCHAR(100)  NOT NULL DEFAULT '',
    f_stockto    VARCHAR(100)  NOT NULL DEFAULT '',
    PRIMARY KEY (f_callid, f_line)
) ENGINE=InnoDB;

-- What was done on a call, one record per step, and the return visits to its customer.
CREATE TABLE t_scllc (
    f_callid     BIGINT        NOT NULL,
    f_line       INT           NOT NULL,
    f_dtime      DATETIME      NOT NULL DEFAULT '1899-12-30 00:00:00',
    f_userid     VARCHAR(60)   NOT NULL DEFAULT '',
    f_department VARCHAR(60)   NOT NULL DEFAULT '',
    f_servertype VARCHAR(60)   NOT NULL DEFAULT '',
    f_docnum     VARCHAR(100)  NOT NULL DEFAULT '',
    f_qtyormony  DOUBLE        NOT NULL DEFAULT 0,
    f_remark     VARCHAR(200)  NOT NULL DEFAULT '',
    PRIMARY KEY (f_callid, f_line),
    KEY ix_scllc_type (f_servertype)
) ENGINE=InnoDB;

CREATE TABLE t_sclhf (
    f_callid      BIGINT        NOT NULL,
    f_line        INT           NOT NULL,
    f_dtime       DATETIME      NOT NULL DEFAULT '1899-12-30 00:00:00',
    f_userid      VARCHAR(60)   NOT NULL DEFAULT '',
    f_department  VARCHAR(60)   NOT NULL DEFAULT '',
    f_hftype      VARCHAR(60)   NOT NULL DEFAULT '',
    f_hfitem      VARCHAR(200)  NOT NULL DEFAULT '',
    f_hfmyd       VARCHAR(60)   NOT NULL DEFAULT '',
    f_custremark  VARCHAR(500)  NOT NULL DEFAULT '',
    f_remark      VARCHAR(200)  NOT NULL DEFAULT '',
    PRIMARY KEY (f_callid, f_line)
) ENGINE=InnoDB;
