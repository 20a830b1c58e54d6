// Une liste déroulante menée au clavier comme à la souris (core/ui/liste_au_clavier.h) : les
// lettres tapées cherchent sans rien choisir, Entrée, Tab ou un clic choisissent, Échap
// laisse la valeur d'avant. Dans un dialogue, sous la plate-forme hors écran, chaque touche
// allant au contrôle qui a le focus, comme au clavier : la liste fermée, puis la liste
// ouverte qu'une première touche ouvre.

#include "core/ui/liste_au_clavier.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace essai_liste_au_clavier {

namespace {

// Des communes du Bas-Rhin des données livrées, dans l'ordre de leur liste.
const QStringList Communes = {
    QStringLiteral("Bœrsch"),       QStringLiteral("Saales"),     QStringLiteral("Saint-Jean-Saverne"),
    QStringLiteral("Sarre-Union"),  QStringLiteral("Schiltigheim"), QStringLiteral("Sélestat"),
    QStringLiteral("Soultz-sous-Forêts"), QStringLiteral("Strasbourg"), QStringLiteral("Stutzheim-Offenheim"),
};

// Un dialogue : la liste, puis une boîte, le contrôle qui suit la liste.
struct Dialogue {
    QDialog fenêtre;
    QComboBox* liste = new QComboBox(&fenêtre);
    QLineEdit* suivante = new QLineEdit(&fenêtre);
    ListeAuClavier* clavier;
    QStringList choisies;
    int abandons = 0;
    QStringList quittées;
    bool rejetée = false;

    explicit Dialogue(ListeAuClavier::Genre genre)
    {
        auto* mise = new QVBoxLayout(&fenêtre);
        mise->addWidget(liste);
        mise->addWidget(suivante);
        liste->addItems(Communes);
        clavier = ListeAuClavier::Pose(*liste, genre);
        QObject::connect(liste, &QComboBox::activated, [this](int i) { choisies << liste->itemText(i); });
        QObject::connect(clavier, &ListeAuClavier::abandonnee, [this] { ++abandons; });
        QObject::connect(clavier, &ListeAuClavier::quittee,
                         [this](bool arrière) { quittées << (arrière ? QStringLiteral("Maj+Tab") : QStringLiteral("Tab")); });
        QObject::connect(&fenêtre, &QDialog::rejected, [this] { rejetée = true; });
        fenêtre.resize(400, 200);
        fenêtre.show();
        QApplication::setActiveWindow(&fenêtre);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&fenêtre));
    }
    // La liste sur `commune`, le clavier à elle, fermée.
    void prépare(const QString& commune)
    {
        liste->hidePopup();
        liste->setCurrentIndex(liste->findText(commune));
        liste->setFocus();
        QApplication::processEvents();
        choisies.clear();
        quittées.clear();
        abandons = 0;
        rejetée = false;
    }
    bool ouverte() const { return liste->view()->isVisible(); }
    // L'entrée que la liste ouverte montre.
    QString montrée() const
    {
        const QModelIndex i = liste->view()->currentIndex();
        return i.isValid() ? i.data().toString() : QString();
    }
};

// Une touche (ou un caractère) au contrôle qui a le focus.
void Frappe(Qt::Key touche, const QString& texte = {}, Qt::KeyboardModifiers touches = Qt::NoModifier)
{
    QWidget* à = QApplication::focusWidget();
    ASSERT_NE(à, nullptr);
    QTest::sendKeyEvent(QTest::Press, à, touche, texte, touches);
    QTest::sendKeyEvent(QTest::Release, à, touche, texte, touches);
    QApplication::processEvents();
}

// Un geste : des lettres tapées (« ⌫ » : le retour arrière), puis des touches.
struct Geste {
    QString lettres;
    QList<Qt::Key> touches;
};

void Fais(const Geste& g)
{
    for (const QChar c : g.lettres) {
        if (c == QChar(0x232B))
            Frappe(Qt::Key_Backspace);
        else
            Frappe(Qt::Key_unknown, QString(c));
    }
    for (Qt::Key t : g.touches)
        Frappe(t, {}, t == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
}

} // namespace

// Les lettres cherchent l'entrée dont le début s'écrit comme elles, majuscules, accents et
// lettres liées mis à part ; à défaut, celle qui les contient.
TEST(ListeAuClavier, EntréeCherchée)
{
    const struct {
        const char* lettres;
        int entrée;
    } cas[] = {
        {"S", 1},     {"Stras", 7}, {"stras", 7},  {"STRAS", 7},   {"sel", 5},  {"Sél", 5},
        {"boe", 0},   {"Bœ", 0},    {"Saint", 2},  {"Sarre-", 3},  {"bourg", 7}, {"forets", 6},
        {"Sx", -1},   {"", -1},     {"Soultz-sous-Forêts", 6},
    };
    for (const auto& c : cas)
        EXPECT_EQ(EntréeCherchée(Communes, QString::fromUtf8(c.lettres)), c.entrée) << c.lettres;
}

// Une liste d'un dialogue, ouverte sur Saales, menée au clavier : ce que chaque geste choisit
// (`activated`), ce que la liste tient ensuite, où va le clavier.
TEST(ListeAuClavier, DansUnDialogue)
{
    const struct {
        const char* nom;
        Geste geste;
        QStringList choisies;
        QString tenue;
        bool ouverte;
        bool focusSuivante; // le clavier est passé au contrôle suivant
        QString montrée = {}; // la liste ouverte montre cette entrée
    } cas[] = {
        {"« Stras » cherche Strasbourg sans rien choisir", {QStringLiteral("Stras"), {}}, {}, QStringLiteral("Saales"),
         true, false, QStringLiteral("Strasbourg")},
        {"« Stras », Entrée", {QStringLiteral("Stras"), {Qt::Key_Return}}, {QStringLiteral("Strasbourg")},
         QStringLiteral("Strasbourg"), false, false},
        {"« Stras », Échap : rien ne change", {QStringLiteral("Stras"), {Qt::Key_Escape}}, {}, QStringLiteral("Saales"),
         false, false},
        {"« sél », Tab : choisie, le clavier au contrôle suivant", {QStringLiteral("sél"), {Qt::Key_Tab}},
         {QStringLiteral("Sélestat")}, QStringLiteral("Sélestat"), false, true},
        {"une lettre de trop, ôtée par le retour arrière",
         {QStringLiteral("Stx") + QChar(0x232B) + QStringLiteral("ras"), {Qt::Key_Return}},
         {QStringLiteral("Strasbourg")}, QStringLiteral("Strasbourg"), false, false},
        {"des lettres qu'aucune entrée ne porte : la liste ne bouge pas", {QStringLiteral("Sx"), {Qt::Key_Return}},
         {QStringLiteral("Saales")}, QStringLiteral("Saales"), false, false},
        {"flèche basse : la liste s'ouvre, rien n'est choisi", {{}, {Qt::Key_Down}}, {}, QStringLiteral("Saales"), true,
         false, QStringLiteral("Saales")},
        {"flèches puis Entrée, comme la souris", {{}, {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}},
         {QStringLiteral("Sarre-Union")}, QStringLiteral("Sarre-Union"), false, false},
        {"flèche puis Échap", {{}, {Qt::Key_Down, Qt::Key_Down, Qt::Key_Escape}}, {}, QStringLiteral("Saales"), false,
         false},
        {"Tab sans changement : rien n'est choisi", {{}, {Qt::Key_Tab}}, {}, QStringLiteral("Saales"), false, true},
        {"Entrée sur la liste fermée : au dialogue", {{}, {Qt::Key_Return}}, {}, QStringLiteral("Saales"), false, false},
    };
    Dialogue d(ListeAuClavier::Genre::Dialogue);
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        d.prépare(QStringLiteral("Saales"));
        Fais(c.geste);
        EXPECT_EQ(d.choisies, c.choisies);
        EXPECT_EQ(d.liste->currentText(), c.tenue);
        EXPECT_EQ(d.ouverte(), c.ouverte);
        if (c.ouverte) {
            EXPECT_EQ(d.montrée(), c.montrée);
        } else {
            EXPECT_EQ(QApplication::focusWidget(), c.focusSuivante ? static_cast<QWidget*>(d.suivante) : d.liste);
        }
        EXPECT_TRUE(d.quittées.isEmpty());
        EXPECT_EQ(d.abandons, 0);
    }
    // La molette sur la liste fermée ne change rien.
    d.prépare(QStringLiteral("Saales"));
    const QPoint centre = d.liste->rect().center();
    QWheelEvent molette(centre, d.liste->mapToGlobal(centre), {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                        Qt::NoScrollPhase, false);
    QApplication::sendEvent(d.liste, &molette);
    EXPECT_EQ(d.liste->currentText(), QStringLiteral("Saales"));
    EXPECT_TRUE(d.choisies.isEmpty());
    // Échap sur la liste fermée va au dialogue.
    Fais({{}, {Qt::Key_Escape}});
    EXPECT_TRUE(d.rejetée);
}

// Une liste flottante, posée sur une cellule : ses touches restent à elle. Entrée sur la
// liste fermée choisit l'entrée qu'elle montre ; Échap sur la liste fermée et Tab sans choix
// sont dits à sa fenêtre, et ne vont ni au dialogue ni au contrôle suivant.
TEST(ListeAuClavier, Flottante)
{
    const struct {
        const char* nom;
        Geste geste;
        QStringList choisies;
        QString tenue;
        int abandons;
        QStringList quittées;
    } cas[] = {
        {"« Stras », Entrée", {QStringLiteral("Stras"), {Qt::Key_Return}}, {QStringLiteral("Strasbourg")},
         QStringLiteral("Strasbourg"), 0, {}},
        {"« Stras », Tab", {QStringLiteral("Stras"), {Qt::Key_Tab}}, {QStringLiteral("Strasbourg")},
         QStringLiteral("Strasbourg"), 0, {}},
        {"« Stras », Échap : la liste fermée reste", {QStringLiteral("Stras"), {Qt::Key_Escape}}, {},
         QStringLiteral("Saales"), 0, {}},
        {"« Stras », Échap, Échap : la fenêtre cache la liste", {QStringLiteral("Stras"), {Qt::Key_Escape, Qt::Key_Escape}},
         {}, QStringLiteral("Saales"), 1, {}},
        {"Entrée sur la liste fermée : l'entrée qu'elle montre", {{}, {Qt::Key_Return}}, {QStringLiteral("Saales")},
         QStringLiteral("Saales"), 0, {}},
        {"Tab sans choix", {{}, {Qt::Key_Tab}}, {}, QStringLiteral("Saales"), 0, {QStringLiteral("Tab")}},
        {"Majuscule + Tab sans choix", {{}, {Qt::Key_Backtab}}, {}, QStringLiteral("Saales"), 0,
         {QStringLiteral("Maj+Tab")}},
        {"flèches, Tab sur l'entrée d'avant : rien n'est choisi", {{}, {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Tab}},
         {}, QStringLiteral("Saales"), 0, {QStringLiteral("Tab")}},
    };
    Dialogue d(ListeAuClavier::Genre::Flottante);
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        d.prépare(QStringLiteral("Saales"));
        Fais(c.geste);
        EXPECT_EQ(d.choisies, c.choisies);
        EXPECT_EQ(d.liste->currentText(), c.tenue);
        EXPECT_EQ(d.abandons, c.abandons);
        EXPECT_EQ(d.quittées, c.quittées);
        EXPECT_FALSE(d.ouverte());
        EXPECT_FALSE(d.rejetée);
        EXPECT_EQ(QApplication::focusWidget(), d.liste);
    }
}

// Un clic sur une entrée de la liste ouverte par des lettres la choisit, comme un clic.
TEST(ListeAuClavier, ClicAprèsLesLettres)
{
    Dialogue d(ListeAuClavier::Genre::Flottante);
    d.prépare(QStringLiteral("Saales"));
    Fais({QStringLiteral("Sch"), {}});
    ASSERT_TRUE(d.ouverte());
    EXPECT_EQ(d.montrée(), QStringLiteral("Schiltigheim"));
    QAbstractItemView* vue = d.liste->view();
    const QRect r = vue->visualRect(d.liste->model()->index(Communes.indexOf(QStringLiteral("Sélestat")), 0));
    ASSERT_FALSE(r.isEmpty());
    QTest::mouseClick(vue->viewport(), Qt::LeftButton, {}, r.center());
    QApplication::processEvents();
    EXPECT_EQ(d.choisies, QStringList{QStringLiteral("Sélestat")});
    EXPECT_FALSE(d.ouverte());
}

} // namespace essai_liste_au_clavier
