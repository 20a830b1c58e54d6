/*
 * Sends synthetic Qt events to a drawing zone and checks what it reports and shows. The first test
 * passes mouse, wheel and key events through QApplication::sendEvent and compares the emitted
 * signals with a table, positions being converted from pixels to twips. The second resizes a shown
 * zone and reads pixels back, both from the image of its surface and from a grab of the widget.
 * Both rely on synchronous delivery or on an explicit processEvents before anything is checked.
 */
#include "core/ui/zone_dessin.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>

namespace essai_zone_dessin {

namespace {

// Factor from widget pixels to twips: a box side of 10 * T covers 10 pixels.
constexpr double T = TwipsParPixel;

TEST(ZoneDessin, ÉvénementsEnTwips)
{
    // One zone serves every case, so a case must not depend on state left by the one before it.
    ZoneDessin zone;
    zone.resize(200, 100);
    const QPointF ici(10, 20);
    const QPointF global = zone.mapToGlobal(ici);
    // Sends at once, so the signals have been emitted when the lambda returns. Each mouse event
    // carries Shift, which lets the table check that modifiers are passed on.
    auto souris = [&](QEvent::Type type, Qt::MouseButton bouton, Qt::MouseButtons boutons) {
        QMouseEvent e(type, ici, global, bouton, boutons, Qt::ShiftModifier);
        QApplication::sendEvent(&zone, &e);
    };

    struct Cas {
        const char* quoi;
        std::function<void()> envoie;
        const char* signal;
        // Arguments in signal order. The QVariant types must match the signal's parameters: a
        // single button for press, release and double click, but the Qt::MouseButtons set for a
        // move, and modifiers wrapped in Qt::KeyboardModifiers.
        QVariantList attendus;
    };
    // Positions come from the pixel (10, 20), hence 10 * T and 20 * T. The double click row also
    // requires that no press is reported, although QWidget's default double click handler calls
    // the press handler.
    const QList<Cas> cas = {
        {"enfoncée", [&] { souris(QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton); },
         SIGNAL(sourisEnfoncee(Qt::MouseButton, Qt::KeyboardModifiers, double, double)),
         {QVariant::fromValue(Qt::RightButton), QVariant::fromValue(Qt::KeyboardModifiers(Qt::ShiftModifier)), 10 * T, 20 * T}},
        {"déplacée", [&] { souris(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton); },
         SIGNAL(sourisDeplacee(Qt::MouseButtons, Qt::KeyboardModifiers, double, double)),
         {QVariant::fromValue(Qt::MouseButtons(Qt::LeftButton)), QVariant::fromValue(Qt::KeyboardModifiers(Qt::ShiftModifier)), 10 * T, 20 * T}},
        {"relâchée", [&] { souris(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton); },
         SIGNAL(sourisRelachee(Qt::MouseButton, Qt::KeyboardModifiers, double, double)),
         {QVariant::fromValue(Qt::LeftButton), QVariant::fromValue(Qt::KeyboardModifiers(Qt::ShiftModifier)), 10 * T, 20 * T}},
        {"double clic", [&] { souris(QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton); },
         SIGNAL(doubleClic(Qt::MouseButton, Qt::KeyboardModifiers, double, double)),
         {QVariant::fromValue(Qt::LeftButton), QVariant::fromValue(Qt::KeyboardModifiers(Qt::ShiftModifier)), 10 * T, 20 * T}},
        {"molette",
         [&] {
             // The angle delta (0, -120) must arrive as the plain int -120; the pixel delta stays
             // empty.
             QWheelEvent e(ici, global, QPoint(), QPoint(0, -120), Qt::NoButton, Qt::ControlModifier,
                           Qt::NoScrollPhase, false);
             QApplication::sendEvent(&zone, &e);
         },
         SIGNAL(molette(int, Qt::KeyboardModifiers, double, double)),
         {-120, QVariant::fromValue(Qt::KeyboardModifiers(Qt::ControlModifier)), 10 * T, 20 * T}},
        {"touche",
         [&] {
             QKeyEvent e(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
             QApplication::sendEvent(&zone, &e);
         },
         SIGNAL(toucheEnfoncee(int, Qt::KeyboardModifiers, QString)),
         {int(Qt::Key_A), QVariant::fromValue(Qt::KeyboardModifiers(Qt::NoModifier)), QStringLiteral("a")}},
        {"tabulation gardée par la zone",
         [&] {
             // QWidget handles Tab as a focus change before it reaches keyPressEvent, so this row
             // fails if the zone lets focus move instead of reporting the key.
             QKeyEvent e(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
             QApplication::sendEvent(&zone, &e);
         },
         SIGNAL(toucheEnfoncee(int, Qt::KeyboardModifiers, QString)),
         {int(Qt::Key_Tab), QVariant::fromValue(Qt::KeyboardModifiers(Qt::NoModifier)), QStringLiteral("\t")}},
        {"touche relâchée",
         [&] {
             QKeyEvent e(QEvent::KeyRelease, Qt::Key_Escape, Qt::AltModifier);
             QApplication::sendEvent(&zone, &e);
         },
         SIGNAL(toucheRelachee(int, Qt::KeyboardModifiers)),
         {int(Qt::Key_Escape), QVariant::fromValue(Qt::KeyboardModifiers(Qt::AltModifier))}},
    };
    // Every signal watched in each case. A signature used in the table must also appear here,
    // spelled the same way.
    const char* tous[] = {
        SIGNAL(sourisEnfoncee(Qt::MouseButton, Qt::KeyboardModifiers, double, double)),
        SIGNAL(sourisDeplacee(Qt::MouseButtons, Qt::KeyboardModifiers, double, double)),
        SIGNAL(sourisRelachee(Qt::MouseButton, Qt::KeyboardModifiers, double, double)),
        SIGNAL(doubleClic(Qt::MouseButton, Qt::KeyboardModifiers, double, double)),
        SIGNAL(molette(int, Qt::KeyboardModifiers, double, double)),
        SIGNAL(toucheEnfoncee(int, Qt::KeyboardModifiers, QString)),
        SIGNAL(toucheRelachee(int, Qt::KeyboardModifiers)),
    };
    for (const Cas& c : cas) {
        // Fresh spies for each case start at zero. They are shared so that the expected one can be
        // recognised by pointer below.
        QList<std::shared_ptr<QSignalSpy>> espions;
        std::shared_ptr<QSignalSpy> attendu;
        for (const char* s : tous) {
            espions << std::make_shared<QSignalSpy>(&zone, s);
            // Compares the characters, since two SIGNAL strings with the same text may have
            // different addresses.
            if (qstrcmp(s, c.signal) == 0)
                attendu = espions.last();
        }
        ASSERT_TRUE(attendu) << c.quoi;
        c.envoie();
        // Exactly one emission from the expected signal and none from the others, which catches an
        // event reported twice or under two names.
        for (const auto& e : espions)
            EXPECT_EQ(e->count(), e == attendu ? 1 : 0) << c.quoi << " : " << e->signal().constData();
        // first() needs a recorded emission; a wrong count has already been reported above.
        if (attendu->count() == 1) {
            EXPECT_EQ(attendu->first(), c.attendus) << c.quoi;
        }
    }
}

TEST(ZoneDessin, LImageSuitLaTailleEnGardantLeDessin)
{
    ZoneDessin zone;
    zone.resize(50, 40);
    // A hidden widget receives its resize event only when shown, so the zone is shown and events
    // processed before the image size is read.
    zone.show();
    QApplication::processEvents();
    EXPECT_EQ(zone.surface().rendu().size(), QSize(50, 40));
    zone.surface().boîte(0, 0, 10 * T, 10 * T, Couleurs::Rouge, true);

    // Created after the first display so that the initial sizing is not counted.
    QSignalSpy redimensionnée(&zone, &ZoneDessin::redimensionnee);
    zone.resize(120, 90);
    QApplication::processEvents();
    // At least one, because the platform may deliver several resize events for one change.
    EXPECT_GE(redimensionnée.count(), 1);
    const QImage& im = zone.surface().rendu();
    EXPECT_EQ(im.size(), QSize(120, 90));
    EXPECT_EQ(zone.surface().largeurTwips(), 120 * T);
    // The mask drops the alpha byte. Pixel (5, 5) lies inside the 10-pixel red box drawn before
    // the resize, so the old drawing was kept.
    EXPECT_EQ(im.pixel(5, 5) & 0xFFFFFFu, CouleurRVB(Couleurs::Rouge));
    // Pixel (100, 80) lies outside the former 50 x 40 image: the added area must be white.
    EXPECT_EQ(im.pixel(100, 80) & 0xFFFFFFu, 0xFFFFFFu);

    // La zone montre l'image telle quelle.
    const QImage montrée = zone.grab().toImage();
    EXPECT_EQ(montrée.pixel(5, 5) & 0xFFFFFFu, CouleurRVB(Couleurs::Rouge));
    EXPECT_EQ(montrée.pixel(100, 80) & 0xFFFFFFu, 0xFFFFFFu);
}

} // namespace

} // namespace essai_zone_dessin
