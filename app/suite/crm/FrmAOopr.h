#pragma once

#include "DocumentTypes.h"
#include "app/frame/CardWindow.h"

#include <QComboBox>
#include <QLineEdit>

class QPushButton;

namespace qe::widgets {
class Grid;
}

namespace crmapp {

class ActivityList;
class LineList;

// "销售机会": one sales opportunity at a time, found by its number, with its stage, partner and
// competitor lines, its attachments and the activities filed under it. The opportunity and
// everything listed with it are saved, and deleted, as one.
class FrmAOopr : public frame::CardWindow {
    Q_OBJECT
public:
    explicit FrmAOopr(QWidget *parent = nullptr);

    template <class W = QLineEdit> W &box(const char *name) const
    {
        return field<W>(QString::fromLatin1(name));
    }
    QLineEdit &opprid() const { return box("opprid"); }
    LineList &stages() const { return *m_stages; }
    LineList &partners() const { return *m_partners; }
    LineList &competitors() const { return *m_competitors; }
    ActivityList &activities() const { return *m_activities; }

    // 添加活动: a new activity of this opportunity in an activity window of its own.
    void addActivity();
    // The potential amount left: spread onto every stage line.
    void potentialLeft();

protected:
    void loadOwnSteps() override;
    void setAddDefaults() override;
    bool checkOwnFields() override;
    void loadOwnLists() override;
    void saveOwnLines() override;
    void ownLinesSaved() override;
    void deleteRecord(const QString &key) override;
    void emptyCard() override;
    void refreshCommands() override;
    void Form_Activate() override;

private:
    void buildPages();
    // The lists the window fills once from the tables, in order.
    void fillOpportunityLists();
    void lookUpPartner(bool channel);
    void partnerTypeChosen(bool channel);
    void choosePartner(bool channel);
    void stageChanged(int col, int row);
    void partnerLineChanged(int col, int row);
    void competitorLineChanged(int col, int row);
    void predictClose();
    void profitChanged();
    void showProfit();
    PartnerFilter partnerFilter() const;

    LineList *m_stages;
    LineList *m_partners;
    LineList *m_competitors;
    ActivityList *m_activities;
    QPushButton *m_finder;
    QPushButton *m_channelFinder;
    QPushButton *m_pickDocument;
    QString m_firstStage;
    double m_firstStagePercent = 0;
};

} // namespace crmapp
