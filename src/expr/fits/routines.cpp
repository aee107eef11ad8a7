/*
 * Registers the curve fits as script routines, through lambdas that pass their arguments on to a
 * fits object. The menu's routines are added twice, once for each form, while the menu itself and
 * the memory fits are added once. Each lambda holds a shared pointer, which keeps its fits object
 * alive after registration has returned. MenuFits keeps a reference to the suite, so the suite
 * must outlive the routines.
 */
#include "expr/fits/routines.h"

#include "expr/fits/menu_fits.h"
#include "expr/fits/script_arrays.h"
#include "expr/fits/spline_and_descent.h"
#include "platform/script/routines.h"
#include "platform/ui/context.h"
#include "tools/suite.h"

#include <memory>

namespace nb::expr {
namespace {

const QString category = "Curve fits";

/// The eleven routines of the menu's fits, under `prefix` for the earlier form.
void addMenuFitRoutines(const tools::Suite& suite, FitForm form) {
    // One object serves all the routines of a form, so a fit and the later display of its result
    // agree on whether errors are present.
    const auto fits = std::make_shared<MenuFits>(suite, form);
    // The prefix becomes part of the name, as in "EarlierPolynomialCurveFit(degree)", and keeps
    // the two sets apart.
    const QString prefix = form == FitForm::Earlier ? "Earlier" : "";
    const auto routines = suite.context.routines.category(category);
    const QString formWords = form == FitForm::Earlier ? " (earlier form, without errors)" : "";

    routines.add(
        prefix + "PolynomialCurveFit(degree)",
        [fits](const Value& degree) {
            // The cast drops a fraction, so 2.9 fits degree 2. An argument that is not a number
            // gives the same empty text as a fit that was refused.
            return degree.isNumber() ? fits->fit(CurveKind::Polynomial, static_cast<int>(degree.number()))
                                     : QString();
        },
        "Fits a polynomial of degree 1 to 6 to CalcSubset; gives \"equation|average error\"." + formWords);
    for (const auto& [name, kind] : {std::pair{"ExponentialCurveFit", CurveKind::Exponential},
                                     std::pair{"LogarithmicCurveFit", CurveKind::Logarithmic},
                                     std::pair{"PowerCurveFit", CurveKind::Power}}) {
        routines.add(
            prefix + name + "()", [fits, kind] { return fits->fit(kind); },
            "Fits the curve to CalcSubset; gives its equation, \"NEG\" or \"\"." + formWords);
    }
    // The Do routines return nothing to the script, since run shows either the fit or the reason
    // for refusing it.
    routines.add(
        prefix + "DoPolynomialCurveFit(degree, allMemory)",
        [fits](int degree, bool allMemory) { fits->run(CurveKind::Polynomial, degree, allMemory); },
        "Fits, shows, copies and charts a polynomial through CalcSubset." + formWords);
    for (const auto& [name, kind] : {std::pair{"DoExpCurveFit", CurveKind::Exponential},
                                     std::pair{"DoLogCurveFit", CurveKind::Logarithmic},
                                     std::pair{"DoPowerCurveFit", CurveKind::Power}}) {
        routines.add(
            prefix + name + "(allMemory)", [fits, kind](bool allMemory) { fits->run(kind, 1, allMemory); },
            "Fits, shows, copies and charts the curve through CalcSubset." + formWords);
    }
    // The table is the one the fit wrote, such as polyfit_3, and the result is the fit's text with
    // its bar and average error still in it.
    routines.add(
        prefix + "DisplayCurveFitResults(table, caption, result, allMemory)",
        [fits](const QString& table, const QString& caption, const QString& result, bool allMemory) {
            return fits->display(table, caption, result, allMemory);
        },
        "Shows a fit's equation, copies it and charts its table." + formWords);
    routines.add(
        prefix + "ShowCurveFitErrorMess(result, shortWord)",
        [fits](const QString& result, const QString& word) { fits->showRefusal(result, word); },
        "Tells why a curve fit was refused.");
    // This one needs no fits object and is the same function under both names.
    routines.add(prefix + "EvaluatePoly(x, coefficients, degree)", evaluatePolyRoutine,
                 "The polynomial's value at x; the coefficients start with the constant.");
}

void addMenuRoutine(const tools::Suite& suite) {
    // The menu offers the present form only, so its fits write the error column.
    const auto fits = std::make_shared<MenuFits>(suite, FitForm::WithErrors);
    suite.context.routines.category(category).add(
        "CurveFit(allMemory)", [fits](bool allMemory) { fits->showMenu(allMemory); },
        "Opens the curve-fit menu over CalcSubset at the pointer.");
}

void addMemoryFitRoutines(const tools::Suite& suite) {
    // The same object is passed on to the array routines below, which use it to report errors and
    // to run the descent.
    const auto fits = std::make_shared<MemoryFits>(suite);
    const auto routines = suite.context.routines.category(category);
    routines.add(
        "CurveFitMemoryn(allMemory)", [fits](bool allMemory) { return fits->cubic(allMemory); },
        "Fits a cubic (a quadratic to three cells) to CalcSubset, and shows and charts it.");
    routines.add(
        "NonlinearFitMemoryn(allMemory)", [fits](bool allMemory) { return fits->exponential(allMemory); },
        "Fits y = a e^(b x) to CalcSubset by gradient descent, and shows and charts it.");
    routines.add(
        "SplineFitMemoryn()", [fits] { return fits->spline(); },
        "Passes a natural cubic spline through every memory cell into CurveFitResults.");
    addScriptArrayRoutines(routines, fits);
}

} // namespace

// The two calls for the menu's fits differ only in the form, which also sets the names they
// register.
void addFitRoutines(const tools::Suite& suite) {
    addMenuRoutine(suite);
    addMenuFitRoutines(suite, FitForm::WithErrors);
    addMenuFitRoutines(suite, FitForm::Earlier);
    addMemoryFitRoutines(suite);
}

} // namespace nb::expr
