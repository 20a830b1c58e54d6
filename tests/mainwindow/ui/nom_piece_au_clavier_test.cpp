// La liste des noms du dialogue d'une pièce menée au clavier, dans la vraie fenêtre
// principale, comme les autres listes : les flèches l'ouvrent sans rien choisir, la molette
// n'y change rien, les lettres tapées dans la liste ouverte y cherchent sans choisir, Échap
// la referme sans rien changer, seuls Entrée, Tab ou un clic choisissent ; sa boîte garde ce
// qu'on y tape, où on le tape, sans complétion. Un nom choisi dans la liste dont la
// température remplace celle que la pièce avait le dit sous la boîte de la température,
// l'ancienne et la nouvelle nommées. Les autres listes du dialogue (perméabilité,
// ventilation) suivent la même règle.
//
// La maison de Grenoble (maison_grenoble_essai.h) tracée comme on la trace, ses murs
// validés, ses pièces identifiées, le site choisi ; le dialogue du séjour (6 m × 6 m)
// ouvert par « Propriétés » : on y tape « Salle de bains » (le plus long des noms de la
// liste livrée, avec « Salle à manger ») et 20 °C, puis chaque étape de la table, en une
// seule séance du dialogue. La perte que le
// dialogue montre reste celle des 20 °C tapés tant que rien n'est choisi ; « Valider »
// garde le nom et la température tapés, et la grille des propriétés montre la même perte.

#include "grille_proprietes_essai.h"
#include "maison_grenoble_essai.h"
#include "nombres_tapes_essai.h"

#include "commun/textes_coupes.h"
#include "core/enregistrement_piece.h"
#include "editor/barre_outils.h"
#include "identification/ui/frm_pieces_identification.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>

namespace essai_nom_piece_au_clavier {

using namespace ParoisLivrées;

namespace {

const QString SalleDeBains = QStringLiteral("Salle de bains"), SalleÀManger = QStringLiteral("Salle à manger");

// Ce qui reçoit le clavier, comme l'application le donne : la liste ouverte quand il y en a
// une, sinon ce qui a le focus dans le dialogue (le dialogue lui-même sinon).
QWidget* Clavier(Frm_PiecesIdentification& d)
{
    if (QWidget* liste = QApplication::activePopupWidget())
        return liste->focusWidget() ? liste->focusWidget() : liste;
    QWidget* focus = QApplication::focusWidget();
    return focus && d.isAncestorOf(focus) ? focus : static_cast<QWidget*>(&d);
}

void Touche(Frm_PiecesIdentification& d, Qt::Key touche)
{
    QTest::keyClick(Clavier(d), touche);
    QApplication::processEvents();
}

void Lettres(Frm_PiecesIdentification& d, const QString& lettres)
{
    for (const QChar c : lettres) {
        QWidget* cible = Clavier(d);
        QTest::sendKeyEvent(QTest::Press, cible, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, cible, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    QApplication::processEvents();
}

void Molette(QWidget* w, int pas)
{
    const QPointF p(w->width() / 2.0, w->height() / 2.0);
    QWheelEvent e(p, w->mapToGlobal(p), QPoint(), QPoint(0, 120 * pas), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
    QApplication::processEvents();
}

// La liste ouverte : l'entrée qu'elle montre.
QString Montrée(QComboBox* liste)
{
    const QModelIndex i = liste->view()->currentIndex();
    return liste->view()->isVisible() && i.isValid() ? i.data().toString() : QString();
}

// La liste prend le clavier, fermée.
void Focus(QComboBox* liste)
{
    if (liste->view()->isVisible())
        liste->hidePopup();
    liste->setFocus();
    QApplication::processEvents();
}

// Ce que le dialogue montre.
struct Vu {
    QString nom, température, perte, avis;
    bool listeOuverte = false;
    bool operator==(const Vu&) const = default;
};
void PrintTo(const Vu& v, std::ostream* os)
{
    *os << '{' << v.nom.toStdString() << " | " << v.température.toStdString() << " °C | " << v.perte.toStdString()
        << " W | « " << v.avis.toStdString() << " » | " << (v.listeOuverte ? "liste ouverte" : "liste fermée") << '}';
}

Vu CeQueMontre(Frm_PiecesIdentification& d)
{
    return {d.nom()->currentText(), d.boîte(6)->text(), d.boîte(7)->text(),
            d.avisTempérature()->isVisible() ? d.avisTempérature()->text() : QString(),
            d.nom()->view()->isVisible()};
}

QString Avis(const QString& nom, const QString& après, const QString& avant)
{
    return QStringLiteral("Température de « %1 » : %2\u00A0°C au lieu de %3\u00A0°C.").arg(nom, après, avant);
}

} // namespace

TEST(NomPièceAuClavier, LaListeDesNomsNeChoisitQuÀEntréeTabOuClic)
{
    // La maison de référence, tracée avant la fenêtre de l'essai (un seul meneur de
    // dialogues à la fois).
    const QString séjourDeLaMaison = MaisonDeGrenoble::Maison().pertes.first();
    FenêtreCanevasEssai f([](DossierEssai& d) { MaisonDeGrenoble::ÉcritLaFiche(d); });
    MèneDialogues dialogues;
    Types t;
    MaisonDeGrenoble::TraceLaMaison(f, dialogues, t);
    ChoisitLeSite(f, dialogues, QStringLiteral("Auvergne-Rhône-Alpes"), QStringLiteral("Isère"),
                  QStringLiteral("Grenoble"));

    // La perte du séjour à 20 °C et à 22 °C, telles que le dialogue les montre quand on les
    // tape.
    QString à20, à22;
    QStringList noms;
    // Chaque étape : un geste, puis ce que le dialogue montre (`perteTapée` : la perte des
    // 20 °C tapés ; sinon celle des 22 °C).
    struct Étape {
        const char* quoi;
        std::function<void(Frm_PiecesIdentification&)> geste;
        QString nom, température;
        bool listeOuverte = false;
        QString avis = {};
        QString montrée = {}; // l'entrée que la liste ouverte montre, quand elle l'est
    };
    const QList<Étape> étapes = {
        {"Bas dans « Nom » : la liste s'ouvre sur le nom, rien n'est choisi",
         [](Frm_PiecesIdentification& d) {
             Focus(d.nom());
             Touche(d, Qt::Key_Down);
         },
         SalleDeBains, QStringLiteral("20"), true, {}, SalleDeBains},
        {"Échap dans la liste ouverte : elle se ferme, le dialogue reste",
         [](Frm_PiecesIdentification& d) { Touche(d, Qt::Key_Escape); }, SalleDeBains, QStringLiteral("20")},
        {"Haut dans « Nom » : la liste s'ouvre, rien n'est choisi",
         [](Frm_PiecesIdentification& d) {
             Focus(d.nom());
             Touche(d, Qt::Key_Up);
         },
         SalleDeBains, QStringLiteral("20"), true, {}, SalleDeBains},
        {"Haut dans la liste ouverte, puis Échap : rien n'est choisi",
         [](Frm_PiecesIdentification& d) {
             Touche(d, Qt::Key_Up);
             Touche(d, Qt::Key_Escape);
         },
         SalleDeBains, QStringLiteral("20")},
        {"Page bas dans « Nom », puis Échap",
         [](Frm_PiecesIdentification& d) {
             Focus(d.nom());
             Touche(d, Qt::Key_PageDown);
             EXPECT_TRUE(d.nom()->view()->isVisible());
             Touche(d, Qt::Key_Escape);
         },
         SalleDeBains, QStringLiteral("20")},
        {"la molette sur « Nom » fermée",
         [](Frm_PiecesIdentification& d) {
             Molette(d.nom(), -1);
             Molette(d.nom(), -1);
             Molette(d.nom(), 1);
         },
         SalleDeBains, QStringLiteral("20")},
        {"« cel » tapé dans la liste ouverte : « Cellier » montré, rien n'est choisi",
         [](Frm_PiecesIdentification& d) {
             Focus(d.nom());
             Touche(d, Qt::Key_Down);
             Lettres(d, QStringLiteral("cel"));
         },
         SalleDeBains, QStringLiteral("20"), true, {}, QStringLiteral("Cellier")},
        {"Échap : la liste se ferme, « Cellier » n'est pas choisi",
         [](Frm_PiecesIdentification& d) { Touche(d, Qt::Key_Escape); }, SalleDeBains, QStringLiteral("20")},
        {"« Grande » tapé au début du nom : la boîte le garde là où il est tapé",
         [](Frm_PiecesIdentification& d) {
             Focus(d.nom());
             Touche(d, Qt::Key_Home);
             Lettres(d, QStringLiteral("Grande "));
         },
         QStringLiteral("Grande Salle de bains"), QStringLiteral("20")},
        // (Entrée y fait « Valider » : voir DialoguesAuClavier.EntreeFaitValiderDepuisChaqueBoiteDeLaPiece.)
        {"« salle » tapé à la place du nom : pas de complétion, Tab garde ce qui est tapé",
         [](Frm_PiecesIdentification& d) {
             Focus(d.nom());
             d.nom()->lineEdit()->selectAll();
             Lettres(d, QStringLiteral("salle"));
             Touche(d, Qt::Key_Tab);
         },
         QStringLiteral("salle"), QStringLiteral("20")},
        {"« Salle à manger » pris dans la liste (Bas, « salle a », Entrée) : 20 °C, rien à dire",
         [](Frm_PiecesIdentification& d) {
             Focus(d.nom());
             Touche(d, Qt::Key_Down);
             Lettres(d, QStringLiteral("salle a"));
             Touche(d, Qt::Key_Return);
         },
         SalleÀManger, QStringLiteral("20")},
        {"« Salle de bains » pris dans la liste (Bas, « salle de b », Tab) : 22 °C, dit sous la température",
         [](Frm_PiecesIdentification& d) {
             Focus(d.nom());
             Touche(d, Qt::Key_Down);
             Lettres(d, QStringLiteral("salle de b"));
             Touche(d, Qt::Key_Tab);
         },
         SalleDeBains, QStringLiteral("22"), false, Avis(SalleDeBains, QStringLiteral("22"), QStringLiteral("20"))},
        {"20 °C retapés : l'avis s'efface",
         [](Frm_PiecesIdentification& d) {
             Tape(d.boîte(6), QStringLiteral("20"));
             QTest::keyClick(d.boîte(6), Qt::Key_Tab);
         },
         SalleDeBains, QStringLiteral("20")},
        {"le même nom repris dans la liste (Bas, Entrée) : les 20 °C tapés remplacés, et dit",
         [](Frm_PiecesIdentification& d) {
             Focus(d.nom());
             Touche(d, Qt::Key_Down);
             Touche(d, Qt::Key_Return);
         },
         SalleDeBains, QStringLiteral("22"), false, Avis(SalleDeBains, QStringLiteral("22"), QStringLiteral("20"))},
        {"20 °C retapés", [](Frm_PiecesIdentification& d) {
             Tape(d.boîte(6), QStringLiteral("20"));
             QTest::keyClick(d.boîte(6), Qt::Key_Tab);
         },
         SalleDeBains, QStringLiteral("20")},
    };
    QStringList textesCoupés;
    dialogues.pièces << [&](Frm_PiecesIdentification& d) {
        Tape(d.nom()->lineEdit(), SalleDeBains);
        Tape(d.boîte(6), QStringLiteral("22"));
        QTest::keyClick(d.boîte(6), Qt::Key_Tab);
        à22 = d.boîte(7)->text();
        Tape(d.boîte(6), QStringLiteral("20"));
        QTest::keyClick(d.boîte(6), Qt::Key_Tab);
        QApplication::processEvents();
        à20 = d.boîte(7)->text();
        noms = EntréesDeLaListe(d.nom());
        for (const Étape& é : étapes) {
            SCOPED_TRACE(é.quoi);
            é.geste(d);
            const bool tapée = é.température == QStringLiteral("20");
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(CeQueMontre(d), (Vu{é.nom, é.température, tapée ? à20 : à22, é.avis, é.listeOuverte}));
            if (é.listeOuverte) {
                EXPECT_EQ(Montrée(d.nom()), é.montrée);
            }
            if (!é.avis.isEmpty()) {
                // L'avis se lit entier sous la température, au-dessus de la perte.
                const QRect avis = d.avisTempérature()->geometry();
                EXPECT_GT(avis.top(), d.boîte(6)->geometry().bottom());
                EXPECT_LT(avis.bottom(), d.boîte(7)->geometry().top());
                for (const TexteCoupé& c : TextesCoupés(&d))
                    textesCoupés << TexteTexteCoupé(c);
                QDir().mkpath(QStringLiteral(OMBRELIS_ARTEFACTS));
                d.grab().save(QStringLiteral(OMBRELIS_ARTEFACTS "/dialogue_piece_avis_temperature.png"));
            }
        }
    };
    f.touche(Qt::Key_Escape);
    f.propriétésDe(MaisonDeGrenoble::DansLeSéjour.x(), MaisonDeGrenoble::DansLeSéjour.y());
    ASSERT_EQ(dialogues.piècesMenées, 3);
    EXPECT_TRUE(noms.contains(SalleDeBains) && noms.contains(SalleÀManger)) << noms.join(u'|').toStdString();
    EXPECT_NE(à20, à22);
    EXPECT_EQ(à20, séjourDeLaMaison) << "le séjour à 20 °C de la maison";
    EXPECT_TRUE(textesCoupés.isEmpty()) << textesCoupés.join(u'\n').toStdString();

    // « Valider » a gardé le nom et la température tapés ; la grille des propriétés montre
    // la perte des 20 °C.
    const ModèlePlan& plan = f.étude.plan;
    const EnregistrementPièce e =
        LitEnregistrementPièce(plan.ObjetPièce.at(MaisonDeGrenoble::Séjour)).value_or(EnregistrementPièce());
    EXPECT_EQ(e.nom, SalleDeBains);
    EXPECT_EQ(e.température, QStringLiteral("20"));
    f.touche(Qt::Key_Escape);
    f.clic(MaisonDeGrenoble::DansLeSéjour.x(), MaisonDeGrenoble::DansLeSéjour.y());
    EXPECT_EQ(Propriété(f.étude, LignePertes), à20);
    EXPECT_TRUE(f.messages.textes().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
}

// Les autres listes du dialogue de la pièce, menées de même dans le dialogue de la chambre
// de la maison rouverte : Bas dans la liste fermée l'ouvre sans rien choisir, des lettres y
// cherchent, Échap la referme ; ni la liste ni la perte n'ont changé, le dialogue reste.
// Puis Bas, les lettres et Entrée choisissent l'entrée cherchée ; la case de fermeture ne
// garde pas ce choix.
TEST(NomPièceAuClavier, LesAutresListesDuDialogueDeLaPièce)
{
    NombresTapés::Banc b;
    const QString chambreAvant = MaisonDeGrenoble::Maison().pertes.at(1);
    const struct {
        const char* quoi;
        std::function<QComboBox*(Frm_PiecesIdentification&)> liste;
        QString lettres, cherchée; // `cherchée` : le début de l'entrée que les lettres trouvent
    } cas[] = {
        {"perméabilité", [](Frm_PiecesIdentification& d) { return d.perméabilité(); },
         QStringLiteral("perméabilité à l'air : tr"), QStringLiteral("Perméabilité à l'air : Très bonne")},
        {"ventilation", [](Frm_PiecesIdentification& d) { return d.ventilation(); },
         QStringLiteral("ventilation double"), QStringLiteral("Ventilation double flux (")},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        QString avant, montréeAprèsLettres, aprèsÉchap, perteAprèsÉchap, perteAvant, choisie;
        bool ouverte = false, montré = false;
        b.dialogues.pièce = [&](Frm_PiecesIdentification& d) {
            QComboBox* liste = c.liste(d);
            avant = liste->currentText();
            perteAvant = d.boîte(7)->text();
            Focus(liste);
            Touche(d, Qt::Key_Down);
            ouverte = liste->view()->isVisible();
            EXPECT_EQ(liste->currentText(), avant);
            Lettres(d, c.lettres);
            montréeAprèsLettres = Montrée(liste);
            Touche(d, Qt::Key_Escape);
            aprèsÉchap = liste->currentText();
            perteAprèsÉchap = d.boîte(7)->text();
            montré = d.isVisible();
            Focus(liste);
            Touche(d, Qt::Key_Down);
            Lettres(d, c.lettres);
            Touche(d, Qt::Key_Return);
            choisie = liste->currentText();
            d.close();
        };
        b.f.touche(Qt::Key_Escape);
        b.f.propriétésDe(MaisonDeGrenoble::DansLaChambre.x(), MaisonDeGrenoble::DansLaChambre.y());
        EXPECT_TRUE(ouverte);
        EXPECT_TRUE(montréeAprèsLettres.startsWith(c.cherchée)) << montréeAprèsLettres.toStdString();
        EXPECT_NE(montréeAprèsLettres, avant);
        EXPECT_EQ(aprèsÉchap, avant);
        EXPECT_EQ(perteAprèsÉchap, perteAvant);
        EXPECT_TRUE(montré) << "Échap dans la liste ouverte ne ferme pas le dialogue";
        EXPECT_EQ(choisie, montréeAprèsLettres);
        b.f.clic(MaisonDeGrenoble::DansLaChambre.x(), MaisonDeGrenoble::DansLaChambre.y());
        EXPECT_EQ(Propriété(b.f.étude, LignePertes), chambreAvant) << "la case de fermeture n'a rien gardé";
    }
    b.dialogues.pièce = {};
    EXPECT_TRUE(b.f.messages.textes().isEmpty()) << b.f.messages.textes().join(u'\n').toStdString();
    EXPECT_TRUE(b.dialogues.autres.isEmpty()) << b.dialogues.autres.join(u'\n').toStdString();
}

} // namespace essai_nom_piece_au_clavier
