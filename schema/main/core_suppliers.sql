-- Purchasing master data: suppliers, supplier evaluations, buyers and the purchase price
-- history that approved supplier quotations build.

CREATE TABLE T_CProvider (
    F_ProviderNo    VARCHAR(20) NOT NULL,
    F_CountryID     VARCHAR(100) NOT NULL DEFAULT '',
    F_ProvinceID    VARCHAR(100) NOT NULL DEFAULT '',
    F_CityName      VARCHAR(255) NOT NULL DEFAULT '',
    F_Name          VARCHAR(255) NOT NULL DEFAULT '',
    F_FullName      VARCHAR(255) NOT NULL DEFAULT '',
    F_EnglishName   VARCHAR(255) NOT NULL DEFAULT '',
    F_Corp          VARCHAR(255) NOT NULL DEFAULT '',
    F_Linkman_1st   VARCHAR(255) NOT NULL DEFAULT '',
    F_Comb          VARCHAR(255) NOT NULL DEFAULT '',
    F_Fax           VARCHAR(255) NOT NULL DEFAULT '',
    F_Tel           VARCHAR(255) NOT NULL DEFAULT '',
    F_Zip           INT NOT NULL DEFAULT 0,
    F_Address       VARCHAR(255) NOT NULL DEFAULT '',
    F_Bank          VARCHAR(255) NOT NULL DEFAULT '',
    F_BankID1       VARCHAR(100) NOT NULL DEFAULT '',
    F_BankID2       VARCHAR(100) NOT NULL DEFAULT '',
    F_Stand         VARCHAR(255) NOT NULL DEFAULT '',
    F_PayMode       VARCHAR(100) NOT NULL DEFAULT '',
    F_Email         VARCHAR(255) NOT NULL DEFAULT '',
    F_Www           VARCHAR(255) NOT NULL DEFAULT '',
    F_CreateDate    DATE NOT NULL DEFAULT '1899-12-30',
    F_EditDate      DATE NOT NULL DEFAULT '1899-12-30',
    F_BuyerID       VARCHAR(100) NOT NULL DEFAULT '',
    F_Remark        VARCHAR(255) NOT NULL DEFAULT '',
    F_Status        SMALLINT NOT NULL DEFAULT 0,
    F_Sort          SMALLINT NOT NULL DEFAULT 0,
    F_EndDate       DATE NOT NULL DEFAULT '1899-12-30',
    F_PayDay        INT NOT NULL DEFAULT 0,
    F_GroupCode     VARCHAR(100) NOT NULL DEFAULT '',
    F_CurrencyID    VARCHAR(100) NOT NULL DEFAULT '',
    F_ProjectCode   VARCHAR(100) NOT NULL DEFAULT '',
    F_Technology    VARCHAR(255) NOT NULL DEFAULT '',
    F_Priority      VARCHAR(100) NOT NULL DEFAULT '',
    F_PackPage      VARCHAR(255) NOT NULL DEFAULT '',
    F_PayMonth      SMALLINT NOT NULL DEFAULT 0,
    F_PriceList     VARCHAR(100) NOT NULL DEFAULT '',
    F_CreditLimit   DOUBLE NOT NULL DEFAULT 0,
    F_VatGroupCode  VARCHAR(100) NOT NULL DEFAULT '',
    F_AccountBlance DOUBLE NOT NULL DEFAULT 0,
    F_YufAcct       VARCHAR(100) NOT NULL DEFAULT '',
    F_YinfAcct      VARCHAR(100) NOT NULL DEFAULT '',
    F_OthAcct       VARCHAR(100) NOT NULL DEFAULT '',
    F_GoodsAddr1    VARCHAR(255) NOT NULL DEFAULT '',
    F_GoodsAddr2    VARCHAR(255) NOT NULL DEFAULT '',
    F_SendMode      VARCHAR(255) NOT NULL DEFAULT '',
    F_KcspAcct      VARCHAR(100) NOT NULL DEFAULT '',
    F_WzzzAcct      VARCHAR(100) NOT NULL DEFAULT '',
    F_FylAcct       VARCHAR(100) NOT NULL DEFAULT '',
    PRIMARY KEY (F_ProviderNo),
    KEY ix_cprovider_sort (F_Sort),
    KEY ix_cprovider_name (F_Name)
) ENGINE=InnoDB;

CREATE TABLE t_cscore (
    F_ProviderNo   VARCHAR(100) NOT NULL DEFAULT '',
    F_SendScore    DOUBLE NOT NULL DEFAULT 0,
    F_QScore       DOUBLE NOT NULL DEFAULT 0,
    F_PriceScore   DOUBLE NOT NULL DEFAULT 0,
    F_ServiceScore DOUBLE NOT NULL DEFAULT 0,
    F_BusyScore    DOUBLE NOT NULL DEFAULT 0,
    F_AvgScore     DOUBLE NOT NULL DEFAULT 0,
    F_ScoreNo      BIGINT NOT NULL,
    F_ScoreDate    DATETIME NOT NULL DEFAULT '1899-12-30 00:00:00',
    PRIMARY KEY (F_ScoreNo),
    KEY ix_cscore_provider (F_ProviderNo),
    KEY ix_cscore_date (F_ScoreDate)
) ENGINE=InnoDB;

CREATE TABLE T_CBuyer (
    F_BuyerID    VARCHAR(19) NOT NULL,
    F_Buyer_1st  VARCHAR(19) NOT NULL DEFAULT '',
    F_Buyer_m    VARCHAR(255) NOT NULL DEFAULT '',
    F_Buyer_last VARCHAR(255) NOT NULL DEFAULT '',
    PRIMARY KEY (F_BuyerID),
    KEY ix_cbuyer_name (F_Buyer_1st)
) ENGINE=InnoDB;

-- One entry per approved quotation, item and supplier.
CREATE TABLE T_CItemPrice (
    F_ItemNo     VARCHAR(100) NOT NULL,
    F_ProviderNo VARCHAR(100) NOT NULL,
    F_PriceNo    BIGINT NOT NULL,
    F_CurrencyID VARCHAR(100) NOT NULL DEFAULT '',
    F_Price      DOUBLE NOT NULL DEFAULT 0,
    F_StartDate  DATE NOT NULL DEFAULT '1899-12-30',
    F_EndDate    DATE NOT NULL DEFAULT '1899-12-30',
    F_Account1   DOUBLE NOT NULL DEFAULT 0,
    F_Account2   DOUBLE NOT NULL DEFAULT 0,
    PRIMARY KEY (F_PriceNo, F_ItemNo, F_ProviderNo),
    KEY ix_citemprice_item (F_ItemNo),
    KEY ix_citemprice_provider (F_ProviderNo)
) ENGINE=InnoDB;
