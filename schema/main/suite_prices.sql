-- Suite price lists, the price of each item in a list, partners' special prices and partners'
-- own item numbers. A partner is a customer (card type "C") or a supplier ("S").

CREATE TABLE T_Opln (
    F_ListCode  VARCHAR(100) NOT NULL,
    F_ListName  VARCHAR(255) NOT NULL DEFAULT '',
    F_BaseList  VARCHAR(100) NOT NULL DEFAULT '',
    F_Factor    DOUBLE       NOT NULL DEFAULT 0,
    F_GroupCode VARCHAR(100) NOT NULL DEFAULT '',
    PRIMARY KEY (F_ListCode)
) ENGINE=InnoDB;

CREATE TABLE T_itm1 (
    F_ItemCode  VARCHAR(100) NOT NULL,
    F_ListCode  VARCHAR(100) NOT NULL,
    F_Price     DOUBLE       NOT NULL DEFAULT 0,
    F_Currencys VARCHAR(100) NOT NULL DEFAULT '',
    PRIMARY KEY (F_ItemCode, F_ListCode),
    KEY ix_itm1_list (F_ListCode)
) ENGINE=InnoDB;

CREATE TABLE T_Ospp (
    F_CardCode  VARCHAR(100) NOT NULL,
    F_CardType  VARCHAR(100) NOT NULL,
    F_ItemCode  VARCHAR(100) NOT NULL,
    F_ListCode  VARCHAR(100) NOT NULL DEFAULT '',
    F_DisCount  DOUBLE       NOT NULL DEFAULT 0,
    F_Price     DOUBLE       NOT NULL DEFAULT 0,
    F_Currencys VARCHAR(100) NOT NULL DEFAULT '',
    F_GroupCode VARCHAR(100) NOT NULL DEFAULT '',
    PRIMARY KEY (F_CardCode, F_CardType, F_ItemCode),
    KEY ix_ospp_item (F_ItemCode)
) ENGINE=InnoDB;

CREATE TABLE T_Oscn (
    F_CardCode VARCHAR(100) NOT NULL,
    F_CardType VARCHAR(100) NOT NULL,
    F_ItemCode VARCHAR(100) NOT NULL,
    F_CardItem VARCHAR(100) NOT NULL DEFAULT '',
    PRIMARY KEY (F_CardCode, F_CardType, F_ItemCode),
    KEY ix_oscn_carditem (F_CardCode, F_CardType, F_CardItem),
    KEY ix_oscn_item (F_ItemCode)
) ENGINE=InnoDB;
