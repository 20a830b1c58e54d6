// Les fenêtres montrées sur le contenu réel des données livrées, là où les textes sont les
// plus longs : la grille des propriétés d'une pièce dont le site est dans la région au plus
// long nom ; la feuille des déperditions de cette pièce, dont le mur, la fenêtre et la
// porte-fenêtre ont les plus longues désignations de la bibliothèque livrée ; le catalogue
// des composants montrant chacune de ses plus longues références ; les arbres de la
// recherche de parois et de la bibliothèque des ponts thermiques livrées, toutes branches
// ouvertes. Aucun texte n'y est coupé à son début, ni coupé sans infobulle qui le montre
// entier (commun/textes_coupes.h). L'image de chaque fenêtre est gardée parmi les
// artefacts des essais.

#include "fenetres_programmes.h"

#include "commun/textes_coupes.h"
#include "components/fichier_composant.h"
#include "core/cp1252.h"
#include "core/enregistrement_paroi.h"
#include "core/dossier_programme.h"
#include "walls/bibliotheque_parois.h"
#include "walls/feuille_u.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFontMetrics>
#include <QMap>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>

namespace textes_lisibles_contenu_reel {

// Les plus longues désignations de la bibliothèque livrée, et leur U.
const QString Mur = QStringLiteral("Mur à ossature bois, laine minérale 145 mm (montants non comptés), OSB et plaque de plâtre");
const QString UMur = QStringLiteral("0.22");
const QString Plancher =
    QStringLiteral("Plancher sur sous-sol non chauffé, PSE 80 mm en sous-face, dalle en béton 20 cm et chape");
const QString UPlancher = QStringLiteral("0.39");
const QString Fenêtre = QStringLiteral("Fenêtre 2 vantaux L 1.00 x H 1.20 m, PVC trois chambres, double vitrage 4/16/4 "
                                       "argon faible émissivité, intercalaire à isolation améliorée");
const QString UFenêtre = QStringLiteral("1.72");
const QString PorteFenêtre = QStringLiteral("Porte-fenêtre 2 vantaux L 1.40 x H 2.15 m, PVC trois chambres, double "
                                            "vitrage 4/16/4 argon faible émissivité, intercalaire à isolation améliorée");
const QString UPorteFenêtre = QStringLiteral("1.54");

// Le site : la région au plus long nom, son département au plus long nom et la commune au
// plus long nom de ce département, comme les données livrées les nomment.
const QString Région = QStringLiteral("Provence-Alpes-Côte d'Azur");
const QString Département = QStringLiteral("Alpes-de-Haute-Provence");
const QString Commune = QStringLiteral("Saint-Michel-l'Observatoire");

QByteArray Octets(const QString& texte)
{
    return EnWindows1252(texte);
}

QByteArray Type(const QString& désignation, const QString& u)
{
    return Octets(désignation + QStringLiteral(", (") + u + QStringLiteral(" W/m².K)"));
}

QByteArray Cellule(const QString& texte)
{
    return '"' + Octets(texte) + "\"\r\n";
}

// Les deux types de baies du projet, lignes 1 et 2 de la grille des baies : désignation,
// nombre et dimensions hors tout, tirées de la désignation.
QList<QStringList> TypesBaies()
{
    const QString dimensions = QStringLiteral("Surface de menuiserie (m²), (hors tout : L %1 x H %2) :");
    const auto type = [](const QString& désignation, const QString& u) {
        return désignation + QStringLiteral(", (") + u + QStringLiteral(" W/m².K)");
    };
    return {{type(Fenêtre, UFenêtre), QStringLiteral("1"), {}, {}, dimensions.arg("1.00", "1.20")},
            {type(PorteFenêtre, UPorteFenêtre), QStringLiteral("1"), {}, {}, dimensions.arg("1.40", "2.15")}};
}

// L'enregistrement du mur identifié, comme le dialogue des parois l'écrit : son type, ses
// hauteurs, et la grille des baies où il compte une fenêtre et une porte-fenêtre.
QByteArray EnregistrementMur()
{
    PartieParoi partie{1, Mur + QStringLiteral(", (") + UMur + QStringLiteral(" W/m².K)"), QStringLiteral("2.50"),
                       QStringLiteral("2.50"), QStringLiteral("2.50"), QStringLiteral("1.00"), {}};
    for (int i = 0; i < CellulesGrilleBaies; ++i)
        partie.cellules << QString();
    const QList<QStringList> baies = TypesBaies();
    for (qsizetype l = 0; l < baies.size(); ++l)
        for (qsizetype c = 0; c < baies[l].size(); ++c)
            partie.cellules[l * ColonnesGrilleBaies + c] = baies[l][c];
    const Résultat<QString> texte = ÉcritPartieParoi(partie);
    EXPECT_TRUE(texte.réussi());
    return texte ? Octets(texte.valeur()) : QByteArray();
}

// Remplace dans le dessin un texte qui doit s'y trouver.
void Remplace(QByteArray& octets, const QByteArray& avant, const QByteArray& après)
{
    EXPECT_TRUE(octets.contains(avant)) << avant.toStdString();
    octets.replace(avant, après);
}

// Le dessin des essais des fenêtres (`DessinMaison`) aux désignations et au site réels : le
// mur identifié, avec une fenêtre et une porte-fenêtre ; le plancher de la pièce ; les
// mêmes types dans le recueil des parois et la grille des baies du projet.
QByteArray DessinContenuRéel()
{
    QByteArray octets = DessinMaison();
    const QByteArray livre = Octets(QStringLiteral("£"));
    Remplace(octets, Octets(QStringLiteral("\"1£Mur béton, (0.36 W/m².K)£2.50£2.50£2.50£1.00") + QString(491, u'£') + u'"'),
             '"' + EnregistrementMur() + '"');
    Remplace(octets, Octets(QStringLiteral("Fenêtre PVC, (1.4 W/m².K)£2£")),
             Type(Fenêtre, UFenêtre) + livre + "1" + livre + Type(PorteFenêtre, UPorteFenêtre) + livre + "1" + livre);
    // La grille des baies : la ligne 1 et la ligne vide qui la suit deviennent les deux types.
    const QByteArray lignes1Et2 = Cellule(QStringLiteral("Fenêtre bois, (1.6 W/m².K)")) + Cellule(QStringLiteral("0"))
        + Cellule({}).repeated(2) + Cellule(QStringLiteral("1.20x1.50")) + Cellule({}).repeated(5)
        + Cellule({}).repeated(ColonnesGrilleBaies);
    QByteArray baies;
    for (const QStringList& type : TypesBaies())
        for (int c = 0; c < ColonnesGrilleBaies; ++c)
            baies += Cellule(type.value(c));
    Remplace(octets, lignes1Et2, baies);
    Remplace(octets, Octets(QStringLiteral("Plancher VS, (0.25 W/m².K)")), Type(Plancher, UPlancher));
    // Le recueil : une ligne de plus pour la porte-fenêtre.
    Remplace(octets, "\r\n8\r\n4\r\n\"Mur Ext.\"", "\r\n9\r\n4\r\n\"Mur Ext.\"");
    Remplace(octets, Octets(QStringLiteral("\"Mur béton\"\r\n\"0.36\"")),
             '"' + Octets(Mur) + "\"\r\n\"" + Octets(UMur) + '"');
    Remplace(octets, Octets(QStringLiteral("\"Fenêtre PVC\"\r\n\"1.4\"\r\n\"1.8\"\r\n")),
             '"' + Octets(Fenêtre) + "\"\r\n\"" + Octets(UFenêtre) + "\"\r\n\"1.2\"\r\n\"Fen. Porte et Porte-fen.\"\r\n\""
                 + Octets(PorteFenêtre) + "\"\r\n\"" + Octets(UPorteFenêtre) + "\"\r\n\"3.01\"\r\n");
    Remplace(octets, Octets(QStringLiteral("\"Plan. sur VS.\"\r\n\"Plancher VS\"\r\n\"0.25\"")),
             "\"Plan. sur Sous-Sol.\"\r\n\"" + Octets(Plancher) + "\"\r\n\"" + Octets(UPlancher) + '"');
    Remplace(octets, "\"Bretagne\"", '"' + Octets(Région) + '"');
    Remplace(octets, Octets(QStringLiteral("\"Finistère\"")), '"' + Octets(Département) + '"');
    Remplace(octets, "\"Brest\"", '"' + Octets(Commune) + '"');
    return octets;
}

// Le banc : la fenêtre principale démarrée sur ce dessin, maximisée à 1600 × 1000.
struct BancRéel : BancFenêtres {
    BancRéel() : BancFenêtres(DessinContenuRéel()) {}
};

struct FenêtreRéelle {
    const char* nom;
    const char* image; // fichier de l'image gardée
    std::function<void(BancRéel&, const ExamenFenêtre&)> ouvre;
};

// Les composants livrés dont les références sont les plus larges dans la police des cases
// du catalogue, un par référence (chemin dans le catalogue, sans « .txt »), du plus large
// au plus étroit.
QStringList ComposantsAuxPlusLonguesRéférences(const QString& catalogue, const QFont& police, int combien)
{
    QMap<QString, QString> parRéférence; // référence → premier composant qui la porte
    QDirIterator it(catalogue, {QStringLiteral("*.txt")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString chemin = it.next();
        QFile f(chemin);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString référence = LitComposant(f.readAll()).valeurs[ÉlémentComposant::Références];
        const QString composant = QDir(catalogue).relativeFilePath(chemin).chopped(4);
        if (!parRéférence.contains(référence) || composant < parRéférence.value(référence))
            parRéférence.insert(référence, composant);
    }
    QStringList références = parRéférence.keys();
    const QFontMetrics m(police);
    std::sort(références.begin(), références.end(),
              [&m](const QString& a, const QString& b) { return m.horizontalAdvance(a) > m.horizontalAdvance(b); });
    QStringList composants;
    for (const QString& r : références.mid(0, combien))
        composants << parRéférence.value(r);
    return composants;
}

void OuvreTout(QTreeWidget* arbre)
{
    arbre->expandAll();
    QApplication::processEvents();
}

const std::vector<FenêtreRéelle>& FenêtresRéelles()
{
    static const std::vector<FenêtreRéelle> fenêtres = {
        {"Grille des propriétés, pièce survolée, site au plus long nom", "reel_proprietes_piece.png",
         [](BancRéel& b, const ExamenFenêtre& examen) {
             // Le pointeur s'arrête sur la pièce : la grille montre ses propriétés et le site.
             b.principal.souris(QEvent::MouseMove, b.principal.pixel(350, 350));
             QTest::qWait(250);
             const Grille& g = b.étude.FeuillePropriétés;
             QStringList valeurs;
             for (int l = 0; l < g.lignes(); ++l)
                 valeurs << g.texte(l, 1);
             for (const QString& nom : {Région, Département, Commune})
                 EXPECT_TRUE(valeurs.contains(nom)) << nom.toStdString();
             examen(b.fenêtre);
         }},
        {"Déperditions d'une pièce aux parois livrées les plus longues", "reel_deperditions.png",
         [](BancRéel& b, const ExamenFenêtre& examen) {
             b.étude.plan.ObjetSélectionné = 2;
             b.étude.plan.copieCourant(2);
             ExamineModale([&b] { b.annexes().montreDéperditions(); },
                           [&examen](QWidget& w) {
                               // La feuille compte le mur, la fenêtre et la porte-fenêtre.
                               const Grille& feuille = *static_cast<Frm_Deperditions&>(w).vueFeuille()->grille();
                               for (const QString& désignation : {Mur, Fenêtre, PorteFenêtre}) {
                                   bool montrée = false;
                                   for (int l = DispositionPertes::PremièreLignePerte; l < feuille.lignes(); ++l)
                                       montrée = montrée || feuille.texte(l, 0).startsWith(désignation);
                                   EXPECT_TRUE(montrée) << désignation.toStdString();
                               }
                               examen(w);
                           },
                           "Frm_Deperditions");
         }},
        {"Catalogue des composants livré, les plus longues références", "reel_catalogue_references.png",
         [](BancRéel& b, const ExamenFenêtre& examen) {
             FeuilleEssai feuille;
             feuille.fixeTexte(3, ChampFeuilleU::Code, QStringLiteral("A1"));
             feuille.clic(5);
             const QString dossier = DossierProgramme::racine() + QStringLiteral("/Composants");
             Frm_Composants catalogue(feuille, b.messages, dossier);
             catalogue.show();
             QApplication::processEvents();
             const QStringList composants = ComposantsAuxPlusLonguesRéférences(dossier, catalogue.caseValeur(3)->font(), 4);
             EXPECT_EQ(composants.size(), 4);
             QTreeWidget* arbre = catalogue.arbre();
             for (const QString& composant : composants) {
                 SCOPED_TRACE(composant.toStdString());
                 bool cliqué = false;
                 for (int i = 0; i < catalogue.logique().arbre().taille() && !cliqué; ++i) {
                     if (!catalogue.logique().arbre().chemin(i).endsWith(u'/' + composant))
                         continue;
                     QTreeWidgetItem* e = catalogue.élément(i);
                     for (QTreeWidgetItem* p = e->parent(); p; p = p->parent())
                         p->setExpanded(true);
                     arbre->scrollToItem(e);
                     QTest::mouseClick(arbre->viewport(), Qt::LeftButton, {}, arbre->visualItemRect(e).center());
                     cliqué = true;
                 }
                 EXPECT_TRUE(cliqué);
                 EXPECT_EQ(catalogue.texteCase(2), composant.section(u'/', -1));
                 QApplication::processEvents();
                 examen(catalogue);
             }
         }},
        {"Recherche de parois, bibliothèque livrée", "reel_recherche_parois.png",
         [](BancRéel& b, const ExamenFenêtre& examen) {
             FeuilleU feuille;
             ASSERT_TRUE(LitBibliothèqueParois(feuille, CheminBibliothèqueParois(), b.messages));
             Frm_Recherche recherche(feuille, [] {});
             recherche.show();
             QApplication::processEvents();
             auto* arbre = recherche.findChild<QTreeWidget*>();
             ASSERT_TRUE(arbre);
             OuvreTout(arbre);
             examen(recherche);
         }},
        {"Bibliothèque des ponts thermiques livrée, arbre ouvert", "reel_ponts_thermiques.png",
         [](BancRéel& b, const ExamenFenêtre& examen) {
             ÉtudeOuvertures ouvertures;
             Frm_PontsThermiques ponts(ouvertures, b.messages,
                                       DossierProgramme::racine() + QStringLiteral("/Ponts Thermiques"),
                                       DossierProgramme::racine() + QStringLiteral("/Dessins Ponts Thermiques"),
                                       b.étude.plan.communs.couleurInterface());
             ponts.show();
             QApplication::processEvents();
             auto* arbre = ponts.findChild<QTreeWidget*>();
             ASSERT_TRUE(arbre);
             OuvreTout(arbre);
             // La table au plus long nom cliquée : ses valeurs se montrent à droite de
             // l'arbre.
             QTreeWidgetItem* longue = nullptr;
             for (QTreeWidgetItemIterator it(arbre); *it; ++it)
                 if (!longue || (*it)->text(0).size() > longue->text(0).size())
                     longue = *it;
             ASSERT_TRUE(longue);
             arbre->scrollToItem(longue);
             QTest::mouseClick(arbre->viewport(), Qt::LeftButton, {}, arbre->visualItemRect(longue).center());
             QApplication::processEvents();
             examen(ponts);
         }},
    };
    return fenêtres;
}

} // namespace textes_lisibles_contenu_reel

TEST(TextesLisibles, ContenuReelDesDonneesLivrees)
{
    using namespace textes_lisibles_contenu_reel;
    for (const FenêtreRéelle& f : FenêtresRéelles()) {
        SCOPED_TRACE(f.nom);
        BancRéel banc;
        bool examinée = false;
        f.ouvre(banc, [&](QWidget& fenêtre) {
            examinée = true;
            EXPECT_EQ(ListeTextesCoupés(TextesCoupés(&fenêtre)), QString()) << f.nom;
            QDir().mkpath(QStringLiteral(OMBRELIS_ARTEFACTS));
            fenêtre.grab().save(QStringLiteral(OMBRELIS_ARTEFACTS "/") + QString::fromLatin1(f.image));
        });
        EXPECT_TRUE(examinée) << f.nom << " : la fenêtre ne s'est pas montrée";
    }
}
