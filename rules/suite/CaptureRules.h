#pragma once

#include "KeyedRowRules.h"

#include "records/suite/SuiteRecords.h"
#include "stores/suite/capture/PairingCapture.h"
#include "stores/suite/capture/ProductionCapture.h"
#include "stores/suite/capture/QcCapture.h"
#include "stores/suite/capture/RepairCapture.h"
#include "stores/suite/capture/ScanCapture.h"
#include "stores/suite/capture/ShippingInspectionCapture.h"
#include "stores/suite/serials/clsDataBcOitm.h"
#include "stores/suite/serials/clsDataBcitm1.h"

// The shop-floor capture documents: their headers, which the capture windows list in a tree by
// capture month, the product rows of the component lists, listed the same way, and the serial,
// defect, component and replaced-part lines under them. Every operation passes its store's
// code on; an update of a header or line that is not there says "子表更新失败" first.
namespace suiterules {

using suitestore::CaptureFilter;

// The month tree of a capture window over the rows of Rows: the server's clock, the months
// that have documents and the capture numbers of one month. Each list hands the caller's
// variable a new list, which the store fills, and answers 0 whatever happened: the caller
// counts what the list holds.
template <class Rows, class R> class CaptureMonths : public Rows {
public:
    // The server's date and time as text; empty after an error.
    QString ServerDate() { return this->data().ServerDate(); }
    // The twelve newest capture months (YYYYMM in Bco), newest first.
    qint16 QueryMonthDate(QList<R> &objColl)
    {
        objColl = {};
        return qe::rules::zero(this->data().QueryMonthDate(objColl));
    }
    // The capture numbers (in Bco) that begin with YF.
    qint16 QueryAllRecordPre(QList<R> &objColl, QString &YF)
    {
        objColl = {};
        return qe::rules::zero(this->data().QueryAllRecordPre(objColl, YF));
    }

protected:
    using Rows::Rows;
};

// A capture header, keyed by its capture number.
template <class Data, class R>
class CaptureHeaderRules : public CaptureMonths<KeyedRowRules<Data, R, CaptureFilter>, R> {
public:
    qint16 QueryByID(R &Entity) { return this->data().QueryByID(Entity); }
    // The capture numbers that begin with YF of the documents UserId captured; a new list, 0.
    qint16 QueryUserRecordPre(QList<R> &objColl, QString &YF, QString &UserId)
    {
        objColl = {};
        return qe::rules::zero(this->data().QueryUserRecordPre(objColl, YF, UserId));
    }

protected:
    using CaptureMonths<KeyedRowRules<Data, R, CaptureFilter>, R>::CaptureMonths;
};

// Rows that hang under a capture number: 1 some, 0 none, 2 error for each list.
template <class Data, class R, class Filter = CaptureFilter>
class CaptureRowRules : public KeyedRowRules<Data, R, Filter> {
public:
    // Every row of objEnt's capture number.
    qint16 QueryByBco(QList<R> &colX, const R &objEnt)
    {
        return this->data().QueryByBco(colX, objEnt);
    }

protected:
    using KeyedRowRules<Data, R, Filter>::KeyedRowRules;
};

// A serial line (or a product row of a component list), keyed by capture number and line.
template <class Data, class R, class Filter = CaptureFilter>
class CaptureLineRules : public CaptureRowRules<Data, R, Filter> {
public:
    // The row of Entity's capture number and line: 1 found, 0 none, 2 error.
    qint16 QueryByNo(R &Entity) { return this->data().QueryByNo(Entity); }

protected:
    using CaptureRowRules<Data, R, Filter>::CaptureRowRules;
};

// A line under a serial line: a defect, a component or a replaced part.
template <class Data, class R> class SubLineRules : public CaptureRowRules<Data, R> {
public:
    // The lines under objEnt's serial line (capture number and line).
    qint16 QueryByNo(QList<R> &colX, const R &objEnt)
    {
        return this->data().QueryByNo(colX, objEnt);
    }

protected:
    using CaptureRowRules<Data, R>::CaptureRowRules;
};

// A defect, numbered by Csxh under its serial line.
template <class Data, class R> class DefectLineRules : public SubLineRules<Data, R> {
public:
    // The defect of Entity's three keys: 1 found, 0 none, 2 error.
    qint16 QueryByCsxh(R &Entity) { return this->data().QueryByCsxh(Entity); }

protected:
    using SubLineRules<Data, R>::SubLineRules;
};

// A component or replaced part, numbered by LineNum under its serial line.
template <class Data, class R> class ComponentLineRules : public SubLineRules<Data, R> {
public:
    // The line of Entity's three keys: 1 found, 0 none, 2 error.
    qint16 QueryByLineNum(R &Entity) { return this->data().QueryByLineNum(Entity); }

protected:
    using SubLineRules<Data, R>::SubLineRules;
};

// The product rows of the component lists: serial lines listed by capture month like the
// headers, whose list takes conditions.
template <class Data, class R>
using ComponentListRules = CaptureMonths<CaptureLineRules<Data, R, qe::db::Conditions>, R>;

// Declares the capture class Bus of the template Shape over the store Data (registered as
// "SuiteStore.Data") and the record Record.
#define QE_CAPTURE_RULES(Bus, Shape, Data, Record)                                                 \
    class Bus : public Shape<suitestore::Data, suite::Record> {                                    \
    public:                                                                                        \
        Bus() : Shape<suitestore::Data, suite::Record>("SuiteStore." #Data) {}                     \
    };

// Incoming inspection of purchased screens.
QE_CAPTURE_RULES(clsBusBcys, CaptureHeaderRules, clsDataBcys, clsbcys)
QE_CAPTURE_RULES(clsBusBcys1, CaptureLineRules, clsDatabcys1, clsbcys1)
QE_CAPTURE_RULES(clsBusBcys2, DefectLineRules, clsDataBcys2, clsbcys2)
// Recording of outside glass barcodes.
QE_CAPTURE_RULES(clsBusBcwl, CaptureHeaderRules, clsDataBcwl, clsBcwl)
QE_CAPTURE_RULES(clsBusBcwl1, CaptureLineRules, clsDataBcwl1, clsBcwl1)
QE_CAPTURE_RULES(clsBusBcwl2, DefectLineRules, clsDataBcwl2, clsBcwl2)
// Pairing of inner and outer barcodes.
QE_CAPTURE_RULES(clsBusBclw, CaptureHeaderRules, clsDataBclw, clsBclw)
QE_CAPTURE_RULES(clsBusBclw1, CaptureLineRules, clsDataBclw1, clsBclw1)
QE_CAPTURE_RULES(clsBusBclw2, DefectLineRules, clsDataBclw2, clsBclw2)
// Production capture: product serials and the components scanned under them; t_BcMoBK is the
// copy of its headers beside the component-list documents.
QE_CAPTURE_RULES(clsBusBcMo, CaptureHeaderRules, clsDataBcMo, clsBcMo)
QE_CAPTURE_RULES(clsBusBcMoBK, CaptureHeaderRules, clsDataBcMoBK, clsBcMoBK)
QE_CAPTURE_RULES(clsBusBcMo1, CaptureLineRules, clsDataBcMo1, clsBcMo1)
QE_CAPTURE_RULES(clsBusBcMo2, ComponentLineRules, clsDataBcMo2, clsBcMo2)
// QC capture.
QE_CAPTURE_RULES(clsBusBcQc, CaptureHeaderRules, clsDataBcQc, clsBcQc)
QE_CAPTURE_RULES(clsBusBcQc1, CaptureLineRules, clsDataBcQc1, clsBcQc1)
QE_CAPTURE_RULES(clsBusBcQc2, DefectLineRules, clsDataBcQc2, clsBcQc2)
// Repair capture: repaired serials, their defects and the parts replaced in them.
QE_CAPTURE_RULES(clsBusBcMr, CaptureHeaderRules, clsDataBcMr, clsBcMr)
QE_CAPTURE_RULES(clsBusBcMr1, CaptureLineRules, clsDataBcMr1, clsBcMr1)
QE_CAPTURE_RULES(clsBusBcMr2, DefectLineRules, clsDataBcMr2, clsBcMr2)
QE_CAPTURE_RULES(clsBusBcMr3, ComponentLineRules, clsDataBcMr3, clsBcMr3)
// Re-inspection after repair.
QE_CAPTURE_RULES(clsBusBcQcU, CaptureHeaderRules, clsDataBcQcU, clsBcQcU)
QE_CAPTURE_RULES(clsBusBcQcU1, CaptureLineRules, clsDataBcQcU1, clsBcQcU1)
QE_CAPTURE_RULES(clsBusBcQcU2, DefectLineRules, clsDataBcQcU2, clsBcQcU2)
// Shipping inspection.
QE_CAPTURE_RULES(clsBusBcOqc, CaptureHeaderRules, clsDataBcOqc, clsBcOqc)
QE_CAPTURE_RULES(clsBusBcOqc1, CaptureLineRules, clsDataBcOqc1, clsBcOqc1)
QE_CAPTURE_RULES(clsBusBcOqc2, DefectLineRules, clsDataBcOqc2, clsBcOqc2)
// Component lists: the product rows and the components fitted to each product.
QE_CAPTURE_RULES(clsBusBcOitm, ComponentListRules, clsDataBcOitm, clsBcOitm)
QE_CAPTURE_RULES(clsBusBcitm1, ComponentLineRules, clsDataBcitm1, clsBcitm1)

#undef QE_CAPTURE_RULES

} // namespace suiterules
