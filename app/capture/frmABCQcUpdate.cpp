#include "frmABCQcUpdate.h"

#include <QComboBox>

namespace captureapp {

using namespace Qt::StringLiterals;

namespace {

// The QC design with the hidden creator label higher up, beside the option "允许越级质检".
QHash<QString, QRect> repairPlacements()
{
    QHash<QString, QRect> design = qc::placements();
    design.insert(u"lbluserid"_s, {10800, 240, 735, 15});
    return design;
}

} // namespace

frmABCQcUpdate::frmABCQcUpdate(QWidget *parent)
    : QcCaptureWindow({u"frmABCQcUpdate"_s,
                       u"返修质检采集"_s,
                       {},
                       true},
                      u"Aap069"_s, u"t_BcQcU"_s, u"t_BcQcU2"_s, parent, repairPlacements(),
                      frame::SerialLocks::Designed, frame::TreeMonths::WhileFlagNotNought,
                      // The header is filled, the server's time read with it, before an empty
                      // window is passed over.
                      frame::EmptyHeaderCheck::AfterFilling),
      m_chk2(new QCheckBox(u"允许越级质检"_s, this))
{
    m_chk2->setObjectName(u"chk2"_s);
    m_chk2->setGeometry(10800 / 15, 600 / 15, 1455 / 15, 255 / 15);
    resize(13470 / 15, 6255 / 15);
}

std::optional<QString> frmABCQcUpdate::openFailedStep(double serial)
{
    // Failures in QC and in re-inspection, less the steps a re-inspection here passed; the
    // earliest document's step first.
    qe::db::Cursor steps = qe::db::Connection::ofThread().exec(
        {u"select ng.F_Gx from ("
         " select h.F_Bco, h.F_Gx from t_BcQc h join t_BcQc1 l on h.F_Bco = l.F_Bco"
         "  where l.F_Direction = 1 and l.F_SysSerial = ?"
         " union all"
         " select h.F_Bco, h.F_Gx from t_BcQcU h join t_BcQcU1 l on h.F_Bco = l.F_Bco"
         "  where l.F_Direction = 1 and l.F_SysSerial = ?) ng"
         " where ng.F_Gx not in (select h.F_Gx from t_BcQcU h join t_BcQcU1 l"
         "  on h.F_Bco = l.F_Bco where l.F_Direction = 0 and l.F_SysSerial = ?)"
         " group by ng.F_Gx order by min(ng.F_Bco) limit 1"_s,
         {serial, serial, serial}});
    if (!steps.next())
        return std::nullopt;
    return steps.value(0).toString();
}

void frmABCQcUpdate::addSerialLine(const suite::clsBcOitm &product)
{
    if (findSerialRow(serialText(product.SysSerial), upperGrid()) &&
        !productRepeats().isChecked()) {
        ShowScanMessage(u"记录重复自动放弃"_s);
        return;
    }
    if (product.Direction == 1 &&
        !qe::db::Connection::ofThread()
             .exec({u"select 1 from t_BcMr1 where F_SysSerial = ? limit 1"_s, {product.SysSerial}})
             .next())
        ShowScanMessage(u"没有找到维修记录"_s);
    if (product.Direction != 0 && !m_chk2->isChecked()) {
        const std::optional<QString> step = openFailedStep(product.SysSerial);
        if (step && stepList().currentText().trimmed() != *step) {
            say(u"请在%1工序进行检验"_s.arg(*step));
            return;
        }
    }
    const bool pass =
        qe::ui::msgBox(u"PASS请选择是,NG请选择否"_s, qe::ui::Buttons::YesNo) == qe::ui::Answer::Yes;
    suite::clsBcQcU1 line = newSerialLine(product);
    line.Direction = pass ? 0 : 1;
    // A pass that leaves no step failed releases the product, together with its stored line:
    // a line that cannot be stored releases nothing, and a release that cannot be written
    // stores no line.
    showSerialLine(line, [&] {
        return !pass || (!m_chk2->isChecked() && openFailedStep(product.SysSerial)) ||
               release(product, line);
    });
}

bool frmABCQcUpdate::release(suite::clsBcOitm product, const suite::clsBcQcU1 &line)
{
    product.Direction = 0;
    // The serial master takes the product's serial as the product list holds it, passed and
    // filed under the line that passed it.
    suite::clsbcprint master = masterFiledUnder(product, product.SysSerial, line);
    return suiterules::clsBusBcOitm().UpdateRecord(product, u"0"_s) == 1 &&
           suiterules::clsBusBcprint().UpdateRecord(master, u"0"_s) == 1;
}

} // namespace captureapp
