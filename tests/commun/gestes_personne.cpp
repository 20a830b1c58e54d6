#include "commun/gestes_personne.h"

#include "commun/gestes_x11.h"
#include "commun/souris_test.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

namespace {

// Le temps que le programme a pour recevoir un geste ; une touche, elle, peut aller à une
// fenêtre qui n'est pas au programme : il ne l'attend pas plus d'une seconde. Puis le temps
// où rien ne doit plus bouger pour que le gestionnaire de fenêtres et le programme soient
// dits calmes, et le plus long qu'on attende ce calme (ms).
constexpr int AttenteGeste = 5000;
constexpr int AttenteTouche = 1000;
constexpr int DuréeCalme = 300;
constexpr int AttenteCalme = 5000;
// Le temps qu'une personne tient le bouton enfoncé, et une touche (ms).
constexpr int DuréeAppui = 100;
constexpr int DuréeFrappe = DuréeAppui / 2;

// Vrai quand une fenêtre modale ouverte bloque `fenêtre` : ni elle, ni une fenêtre ouverte
// sur elle.
bool BloquéeParUneFenêtreModale(const QWidget* fenêtre)
{
    const QWidget* modale = QApplication::activeModalWidget();
    if (!modale)
        return false;
    for (const QWidget* w = fenêtre; w; w = w->parentWidget())
        if (w == modale)
            return false;
    return true;
}

// Le point `p` de `visé` en pixels de l'écran du serveur X, là où le serveur tient sa
// fenêtre : la place que Qt croit à sa fenêtre peut être fausse (sous IceWM, la feuille des
// coefficients U se croit 19 pixels plus bas qu'elle n'est), le point dans la fenêtre ne
// l'est pas.
QPoint PointÉcran(const QWidget* visé, QPoint p)
{
    const qreal échelle = visé->devicePixelRatioF();
    const QWidget* fenêtre = visé->window();
    if (const QWindow* w = fenêtre->windowHandle()) {
        const QPoint dansFenêtre = visé->mapTo(fenêtre, p);
        return GestesX11::PointÀLÉcran(w->winId(),
                                       QPoint(qRound(dansFenêtre.x() * échelle), qRound(dansFenêtre.y() * échelle)));
    }
    const QPoint global = visé->mapToGlobal(p);
    return {qRound(global.x() * échelle), qRound(global.y() * échelle)};
}

// Attend que le programme ait reçu `attendus` événements de plus que `avant` (ce que compte
// `champ` dans GestesX11::Reçus).
bool AttendsReçus(int GestesX11::Reçus::*champ, int avant, int attendus, int délai)
{
    return QTest::qWaitFor([&] { return GestesX11::Compte().*champ >= avant + attendus; }, délai);
}

// Le contrôle qui a le clavier, la fenêtre active quand aucun ne l'a ; un menu surgissant
// ouvert prend les touches, comme le système de fenêtres les lui donne.
QWidget* AuClavier()
{
    if (QWidget* menu = QApplication::activePopupWidget())
        return menu->focusWidget() ? menu->focusWidget() : menu;
    QWidget* w = QApplication::focusWidget();
    return w ? w : QApplication::activeWindow();
}

} // namespace

bool GestesDuServeurX()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return false;
    if (GestesX11::Disponibles())
        return true;
    // Dit une fois par essai : sur un serveur X, les gestes par la boucle d'événements ne
    // passeraient pas par le gestionnaire de fenêtres.
    static const testing::TestInfo* dit = nullptr;
    const testing::TestInfo* essai = testing::UnitTest::GetInstance()->current_test_info();
    if (essai != dit) {
        dit = essai;
        ADD_FAILURE() << "Sur un serveur X, les gestes demandent XTest (scripts/install-deps l'installe).";
    }
    return false;
}

void AttendsLeCalme()
{
    if (GestesDuServeurX()) {
        // Ce que le programme, le serveur et le gestionnaire de fenêtres montrent : la
        // fenêtre active pour Qt, celle qui a le clavier pour le serveur, et la pile.
        const auto état = [] {
            QApplication::processEvents();
            GestesX11::Synchronise();
            return std::make_tuple(QApplication::activeWindow(), GestesX11::FocusClavier(), GestesX11::Pile());
        };
        QElapsedTimer depuis;
        depuis.start();
        QElapsedTimer calme;
        calme.start();
        auto dernier = état();
        while (depuis.elapsed() < AttenteCalme) {
            QTest::qWait(20);
            auto maintenant = état();
            if (maintenant != dernier) {
                dernier = std::move(maintenant);
                calme.restart();
            } else if (calme.elapsed() >= DuréeCalme) {
                return;
            }
        }
        return;
    }
    QApplication::processEvents();
    QApplication::processEvents();
}

void CliqueCommeLaPersonne(QWidget* visé, QPoint p, Qt::MouseButton bouton)
{
    ASSERT_NE(visé, nullptr);
    if (GestesDuServeurX()) {
        // Sous un gestionnaire de fenêtres, une fenêtre n'est à l'écran qu'un moment après
        // avoir été montrée : le clic l'attend.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(visé->window())) << "la fenêtre du clic n'est pas à l'écran";
        const int numéro = bouton == Qt::RightButton ? 3 : bouton == Qt::MiddleButton ? 2 : 1;
        const QPoint écran = PointÉcran(visé, p);
        const int avant = GestesX11::Compte().boutons;
        GestesX11::Clic(écran, numéro, DuréeAppui);
        EXPECT_TRUE(AttendsReçus(&GestesX11::Reçus::boutons, avant, 1, AttenteGeste))
            << "le clic en " << écran.x() << ", " << écran.y() << " n'est pas arrivé au programme";
        AttendsLeCalme();
        return;
    }
    QWidget* fenêtre = visé->window();
    if (!fenêtre->isActiveWindow() && !BloquéeParUneFenêtreModale(fenêtre)) {
        fenêtre->activateWindow();
        QApplication::processEvents();
    }
    ClicSousLePointeur(visé, p, bouton);
    AttendsLeCalme();
}

FenêtreDUnAutreProgramme::FenêtreDUnAutreProgramme(QRect place)
{
    if (!GestesDuServeurX())
        return;
    m_fenêtre = GestesX11::MontreFenêtreÉtrangère(place);
    // À l'écran (le gestionnaire de fenêtres l'a prise), puis cliquée : elle a le clavier.
    [[maybe_unused]] const bool prise =
        QTest::qWaitFor([this] { return GestesX11::Sommet(m_fenêtre) != m_fenêtre; }, AttenteCalme);
    AttendsLeCalme();
    GestesX11::Clic(GestesX11::PointÀLÉcran(m_fenêtre, place.center() - place.topLeft()), 1, DuréeAppui);
    GestesX11::Synchronise();
    [[maybe_unused]] const bool active = QTest::qWaitFor([this] { return auClavier(); }, AttenteCalme);
    AttendsLeCalme();
}

FenêtreDUnAutreProgramme::~FenêtreDUnAutreProgramme()
{
    if (m_fenêtre)
        GestesX11::FermeFenêtreÉtrangère(m_fenêtre);
}

bool FenêtreDUnAutreProgramme::auClavier() const
{
    if (!m_fenêtre)
        return false;
    GestesX11::Synchronise();
    const quintptr focus = GestesX11::FocusClavier();
    return focus == m_fenêtre || (focus && GestesX11::Sommet(focus) == GestesX11::Sommet(m_fenêtre));
}

void SurvoleCommeLaPersonne(QWidget* visé, QPoint p)
{
    ASSERT_NE(visé, nullptr);
    if (GestesDuServeurX()) {
        const QPoint écran = PointÉcran(visé, p);
        GestesX11::Synchronise();
        // Un pointeur déjà là ne bouge pas : le programme n'a rien à recevoir.
        const bool bouge = GestesX11::Pointeur() != écran;
        const int avant = GestesX11::Compte().mouvements;
        GestesX11::AmènePointeur(écran);
        if (bouge) {
            // Le mouvement qui l'amène en ce point, pas un mouvement d'avant reçu en retard.
            EXPECT_TRUE(QTest::qWaitFor(
                [&] {
                    const GestesX11::Reçus reçus = GestesX11::Compte();
                    return reçus.mouvements > avant && reçus.pointeur == écran;
                },
                AttenteGeste))
                << "le pointeur amené en " << écran.x() << ", " << écran.y() << " n'est pas arrivé au programme";
        }
        QApplication::processEvents();
        QApplication::processEvents();
        return;
    }
    QWidget* fenêtre = visé->window();
    QTest::mouseMove(fenêtre, visé->mapTo(fenêtre, p));
    QApplication::processEvents();
}

void TourneLaMoletteCommeLaPersonne(QWidget* visé, QPoint p, int crans)
{
    ASSERT_NE(visé, nullptr);
    if (GestesDuServeurX()) {
        const QPoint écran = PointÉcran(visé, p);
        const int avant = GestesX11::Compte().boutons;
        const int n = GestesX11::Molette(écran, crans);
        EXPECT_TRUE(AttendsReçus(&GestesX11::Reçus::boutons, avant, n, AttenteGeste))
            << "la molette en " << écran.x() << ", " << écran.y() << " n'est pas arrivée au programme";
        AttendsLeCalme();
        return;
    }
    // Au contrôle sous le point, qui la passe à ceux qui le contiennent s'il n'en fait rien.
    QWidget* fenêtre = visé->window();
    const QPoint dansFenêtre = visé->mapTo(fenêtre, p);
    QWidget* cible = fenêtre->childAt(dansFenêtre);
    if (!cible)
        cible = fenêtre;
    const QPoint local = cible->mapFrom(fenêtre, dansFenêtre);
    QWheelEvent e(local, cible->mapToGlobal(local), QPoint(), QPoint(0, -120 * crans), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(cible, &e);
    AttendsLeCalme();
}

namespace {

// Une touche frappée sur le serveur X, attendue par le programme (qui ne la reçoit pas
// quand le serveur a une autre fenêtre au clavier).
void FrappeSurLeServeur(Qt::Key touche, const QString& texte)
{
    const int avant = GestesX11::Compte().touches;
    const int n = GestesX11::Frappe(touche, texte, DuréeFrappe);
    ASSERT_NE(n, 0) << "touche inconnue du clavier du serveur : " << (texte.isEmpty() ? QString::number(touche, 16) : texte).toStdString();
    [[maybe_unused]] const bool reçue = AttendsReçus(&GestesX11::Reçus::touches, avant, n, AttenteTouche);
}

} // namespace

void FrappeCommeLaPersonne(Qt::Key touche, const QString& texte)
{
    if (GestesDuServeurX()) {
        FrappeSurLeServeur(touche, texte);
        AttendsLeCalme();
        return;
    }
    // Appuyée dans le contrôle qui a le clavier, relâchée dans celui qui l'a ensuite (l'appui
    // a pu le déplacer, ou fermer sa fenêtre).
    QWidget* appui = AuClavier();
    ASSERT_NE(appui, nullptr) << "aucune fenêtre n'a le clavier";
    QTest::sendKeyEvent(QTest::Press, appui, touche, texte, Qt::NoModifier);
    QApplication::processEvents();
    if (QWidget* relâche = AuClavier())
        QTest::sendKeyEvent(QTest::Release, relâche, touche, texte, Qt::NoModifier);
    AttendsLeCalme();
}

void FrappeTenantCommeLaPersonne(Qt::KeyboardModifiers tenues, Qt::Key touche)
{
    if (GestesDuServeurX()) {
        const int avant = GestesX11::Compte().touches;
        const int n = GestesX11::FrappeTenant(tenues, touche, DuréeFrappe);
        ASSERT_NE(n, 0) << "touche inconnue du clavier du serveur : " << QString::number(touche, 16).toStdString();
        [[maybe_unused]] const bool reçue = AttendsReçus(&GestesX11::Reçus::touches, avant, n, AttenteTouche);
        AttendsLeCalme();
        return;
    }
    // Majuscule + Tab : Qt la donne comme la touche Backtab.
    const Qt::Key donnée = touche == Qt::Key_Tab && tenues.testFlag(Qt::ShiftModifier) ? Qt::Key_Backtab : touche;
    QWidget* appui = AuClavier();
    ASSERT_NE(appui, nullptr) << "aucune fenêtre n'a le clavier";
    QTest::sendKeyEvent(QTest::Press, appui, donnée, QString(), tenues);
    QApplication::processEvents();
    if (QWidget* relâche = AuClavier())
        QTest::sendKeyEvent(QTest::Release, relâche, donnée, QString(), tenues);
    AttendsLeCalme();
}

void TapeCommeLaPersonne(const QString& texte)
{
    if (GestesDuServeurX()) {
        if (!GestesX11::Tapable(texte)) {
            ADD_FAILURE() << "« " << texte.toStdString() << " » a un caractère sans touche sur le clavier du serveur";
            return;
        }
        for (const QChar c : texte)
            FrappeSurLeServeur(c == u' ' ? Qt::Key_Space : Qt::Key_unknown, QString(c));
        AttendsLeCalme();
        return;
    }
    for (const QChar c : texte)
        FrappeCommeLaPersonne(c == u' ' ? Qt::Key_Space : Qt::Key_unknown, QString(c));
}

namespace {

// Vrai quand les gestes du gestionnaire de fenêtres sont possibles : sur un serveur X.
bool GestesDuGestionnaire()
{
    if (GestesDuServeurX())
        return true;
    ADD_FAILURE() << "un geste du gestionnaire de fenêtres ne se fait que sur un serveur X";
    return false;
}

// Un point du milieu de la barre de titre de `fenêtre`, en pixels de l'écran du serveur : au
// milieu de la largeur de son cadre, au milieu de la marge du haut que le gestionnaire
// annonce (ni ses boutons, aux bouts, ni le bord).
std::optional<QPoint> PointDeLaBarreDeTitre(QWidget* fenêtre)
{
    QWidget* w = fenêtre->window();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(w)) << "la fenêtre n'est pas à l'écran";
    if (!w->windowHandle())
        return std::nullopt;
    GestesX11::Synchronise();
    const quintptr id = w->windowHandle()->winId();
    const QRect cadre = GestesX11::Cadre(id);
    const QMargins marges = GestesX11::MargesCadre(id);
    if (cadre.isEmpty() || marges.top() <= 0) {
        ADD_FAILURE() << "le gestionnaire de fenêtres n'a pas mis de barre de titre à « "
                      << w->windowTitle().toStdString() << " »";
        return std::nullopt;
    }
    return QPoint(cadre.x() + cadre.width() / 2, cadre.y() + marges.top() / 2);
}

} // namespace

void CliqueLaBarreDeTitre(QWidget* fenêtre)
{
    ASSERT_NE(fenêtre, nullptr);
    if (!GestesDuGestionnaire())
        return;
    const std::optional<QPoint> titre = PointDeLaBarreDeTitre(fenêtre);
    if (!titre)
        return;
    // Le clic va au gestionnaire de fenêtres, pas au programme : rien à compter.
    GestesX11::Clic(*titre, 1, DuréeAppui);
    GestesX11::Synchronise();
    QTest::qWait(DuréeAppui);
    AttendsLeCalme();
}

void GlisseLaBarreDeTitre(QWidget* fenêtre, QPoint déplacement)
{
    ASSERT_NE(fenêtre, nullptr);
    if (!GestesDuGestionnaire())
        return;
    const std::optional<QPoint> titre = PointDeLaBarreDeTitre(fenêtre);
    if (!titre)
        return;
    GestesX11::Glisse(*titre, *titre + déplacement, 8, 30);
    AttendsLeCalme();
}

void PasseÀLaFenêtreSuivante()
{
    if (!GestesDuGestionnaire())
        return;
    GestesX11::AltTab(DuréeFrappe);
    AttendsLeCalme();
}

void ActiveParLaBarreDesTâches(QWidget* fenêtre)
{
    ASSERT_NE(fenêtre, nullptr);
    if (!GestesDuGestionnaire())
        return;
    QWidget* w = fenêtre->window();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(w)) << "la fenêtre n'est pas à l'écran";
    if (!w->windowHandle())
        return;
    GestesX11::DemandeActivation(w->windowHandle()->winId());
    AttendsLeCalme();
}

std::optional<bool> AuDessusÀLÉcran(const QWidget* dessus, const QWidget* dessous)
{
    if (!GestesDuServeurX())
        return std::nullopt;
    if (!dessus || !dessous || !dessus->window()->windowHandle() || !dessous->window()->windowHandle())
        return std::nullopt;
    GestesX11::Synchronise();
    const quintptr haut = GestesX11::Sommet(dessus->window()->windowHandle()->winId());
    const quintptr bas = GestesX11::Sommet(dessous->window()->windowHandle()->winId());
    const std::vector<quintptr> pile = GestesX11::Pile();
    const auto place = [&pile](quintptr w) { return std::find(pile.begin(), pile.end(), w) - pile.begin(); };
    return place(haut) > place(bas);
}

std::optional<QRect> CadreÀLÉcran(const QWidget* w)
{
    if (!GestesDuServeurX() || !w || !w->window()->windowHandle())
        return std::nullopt;
    GestesX11::Synchronise();
    const QRect cadre = GestesX11::Cadre(w->window()->windowHandle()->winId());
    return cadre.isNull() ? std::nullopt : std::optional<QRect>(cadre);
}
