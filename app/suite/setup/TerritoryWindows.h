#pragma once

#include "SetupGridWindow.h"

namespace setupapp {

// "国家": the countries, and the way into their provinces: a double-click on a country while
// viewing points the provinces window at it.
class FrmATerritory : public SetupGridWindow {
    Q_OBJECT
public:
    explicit FrmATerritory(QWidget *parent = nullptr);

protected:
    void gridClick(int col, int row, bool twice) override;
};

// The provinces of one country ("省", `FrmATprovince`) or the cities of one province ("城市",
// `FrmATcity`): the rows of the parent shown, new rows preset with the parent's numbers. The
// window above opens it and points it at a parent; pointing it at another parent drops what
// was being edited, so no edit of one parent's rows is saved over another's.
class TerritoryWindow : public SetupGridWindow {
    Q_OBJECT
public:
    static TerritoryWindow *FrmATprovince();
    static TerritoryWindow *FrmATcity();

    // The country and (for cities) the province whose rows the window shows.
    struct Parents {
        QString ParentCountryId;
        QString ParentProvinceId;
    };
    const Parents &parents() const { return *m_parents; }
    // Points the window at a parent and lists its rows (spdProvinceView, spdcityView).
    void view(const QString &country, const QString &province = {});
    void AddClick() override;

protected:
    void loadList() override;
    void gridClick(int col, int row, bool twice) override;
    QString deleteQuestionOf(int row) const override;
    std::unique_ptr<qe::Record> deletedRecordOf(int row) const override;

private:
    TerritoryWindow(SetupGridDeclaration declaration, std::unique_ptr<frame::RecordSource> source,
                    std::shared_ptr<Parents> parents, int parentColumns);

    std::shared_ptr<Parents> m_parents;
    int m_parentColumns;
};

// Opens the territory window of that name beside the navigator, 500 twips right of and below
// the window that asks, pointed at the parent.
void showTerritory(QWidget &from, const QString &name, const QString &country,
                   const QString &province = {});

} // namespace setupapp
