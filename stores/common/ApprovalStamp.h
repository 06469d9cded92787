#pragma once

#include "platform/db/Store.h"

#include <optional>

namespace storecommon {

// Who checked or approved a document and when: the person's column and its time column
// (F_Checker with F_CheckerTime, F_Approve with F_ApproveTime), always written together.
class ApprovalStamp {
public:
    enum class Step { Check, Approval };

    // Stamped at the server's present time.
    ApprovalStamp(Step step, QString person);
    // Stamped at the time given; the empty date is the time of a withdrawn stamp.
    ApprovalStamp(Step step, QString person, qe::OleDate time);

    // The update that writes the stamp into the table's rows of the condition, after the fixed
    // assignments the document sets with it ("F_Flags = 1").
    qe::db::Statement update(const QString &table, const qe::db::Statement &condition,
                             const QString &alongside = {}) const;

private:
    Step m_step;
    QString m_person;
    std::optional<qe::OleDate> m_time; // none: the server's present time
};

} // namespace storecommon
