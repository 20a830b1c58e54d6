// Deux programmes Ombrelis ouverts sur le même dossier programme, en vrais processus
// (commun/deux_programmes_essai.h), chacun dans sa vraie fenêtre principale avec la feuille
// des coefficients U ouverte par son bouton. Le premier (l'essai) ouvre sa fenêtre ; pendant
// qu'elle est ouverte, l'autre fait son geste dans la sienne et la valide ; puis le premier
// fait le sien et valide. Ce que chacun a changé reste ; la même valeur changée des deux
// côtés, autrement, fait poser la question qui la nomme avec les deux valeurs ; une ligne
// supprimée par l'un et changée par l'autre aussi ; une fenêtre qui n'a rien changé n'écrit
// rien. (Chacun écrivait ce qu'il avait lu, et le dernier à valider défaisait l'autre.)
//
// - Les bibliothèques des parties de fenêtre, depuis la porte-fenêtre livrée au vitrage sans
//   couche faible émissivité : « Vitrages.txt » (une ligne ajoutée de chaque côté, le même Ug
//   changé, une ligne vidée d'un côté et changée de l'autre, rien de changé d'un côté),
//   « Menuiseries.txt », « WarmEdge.txt », « Volets.txt » et, depuis une porte-fenêtre saisie
//   avec son coffre, « CoffreVolets.txt ». Rouverte, une bibliothèque montre ce que l'autre y
//   a mis.
// - La saisie des dimensions d'une baie (« FenêtreSaisieValeurs.txt ») : une dimension de
//   chaque côté, la même largeur, rien de changé d'un côté ; rouverte, elle montre les
//   dimensions gardées.
// - La fenêtre de condensation d'un mur (« Condensation.txt ») : une ambiance de chaque côté,
//   la même Te, rien de changé d'un côté.

#include "commun/deux_programmes_essai.h"
#include "feuille_u_essai.h"
#include "mene_dialogues.h"
#include "parois_livrees_essai.h"
#include "pieces_fenetre_essai.h"

#include "condensation/saisies_condensation.h"
#include "condensation/ui/frm_condensation.h"
#include "core/cp1252.h"
#include "core/fichier_texte.h"
#include "core/ui/fermeture_fenetre.h"
#include "openings/ui/frm_fenetres_saisies.h"
#include "openings/ui/frm_uvitrages_1.h"
#include "openings/valeurs_saisie_fenetre.h"
#include "walls/fenetre_feuille_u.h"

#include <QJsonArray>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace essai_pieces_fenetre_deux_programmes {

using namespace DeuxProgrammes;

namespace {

// Un geste dans une fenêtre de la feuille, fait par l'un ou l'autre programme.
struct Geste {
    enum class Fenêtre { Bibliothèque, Saisie, Condensation };
    Fenêtre fenêtre = Fenêtre::Bibliothèque;
    // La bibliothèque : son genre ; ouverte depuis une porte-fenêtre saisie d'abord, avec son
    // coffre, plutôt que depuis la porte-fenêtre livrée.
    GenrePièce genre = GenrePièce::Vitrages;
    bool baieAvecCoffre = false;
    // Une ligne tapée dans la première ligne vide ; une ligne (sa désignation) dont une cellule
    // est changée, ou que toutes ses cellules vidées suppriment.
    QStringList ajoute;
    QString désignation;
    int colonne = -1;
    QString valeur;
    bool vide = false;
    // La saisie : case → texte ; la condensation : colonne → ambiance.
    QMap<int, QString> valeurs;
};

QJsonObject VersJson(const Geste& g)
{
    QJsonObject valeurs;
    for (auto v = g.valeurs.cbegin(); v != g.valeurs.cend(); ++v)
        valeurs[QString::number(v.key())] = v.value();
    return {{"fenêtre", int(g.fenêtre)},      {"genre", int(g.genre)},
            {"coffre", g.baieAvecCoffre},     {"ajoute", QJsonArray::fromStringList(g.ajoute)},
            {"désignation", g.désignation},   {"colonne", g.colonne},
            {"valeur", g.valeur},             {"vide", g.vide},
            {"valeurs", valeurs}};
}

Geste DepuisJson(const QJsonObject& o)
{
    Geste g;
    g.fenêtre = Geste::Fenêtre(o["fenêtre"].toInt());
    g.genre = GenrePièce(o["genre"].toInt());
    g.baieAvecCoffre = o["coffre"].toBool();
    for (const QJsonValue& v : o["ajoute"].toArray())
        g.ajoute << v.toString();
    g.désignation = o["désignation"].toString();
    g.colonne = o["colonne"].toInt();
    g.valeur = o["valeur"].toString();
    g.vide = o["vide"].toBool();
    const QJsonObject valeurs = o["valeurs"].toObject();
    for (auto v = valeurs.begin(); v != valeurs.end(); ++v)
        g.valeurs.insert(v.key().toInt(), v.value().toString());
    return g;
}

// La porte-fenêtre saisie avec son coffre : 1.40 × 2.15 m, deux vantaux, coffre de 0.25 m.
const QStringList BaieAvecCoffre = {"2", "1.40", "2.15", "0.25", "0", "0", "0.08", "0.08"};

// Dans la liste ouverte : la cellule (ligne, colonne) rendue courante, le texte tapé par-dessus
// (vide : la cellule vidée), Entrée.
void TapeDansLaCellule(QTableWidget* liste, int ligne, int colonne, const QString& texte)
{
    liste->setFocus();
    liste->setCurrentCell(ligne, colonne);
    if (texte.isEmpty()) {
        FrappeAuFocus(Qt::Key_F2);
        FrappeAuFocus(Qt::Key_A, {}, Qt::ControlModifier);
        FrappeAuFocus(Qt::Key_Backspace);
    } else {
        TexteAuFocus(texte);
    }
    ASSERT_NE(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr) << "l'éditeur de la cellule n'est pas ouvert";
    FrappeAuFocus(Qt::Key_Return);
}

// Le geste dans la bibliothèque ouverte, puis « Valider ».
void FaitDansLaBibliothèque(Frm_UVitrages_1& b, const Geste& g)
{
    QTableWidget* liste = b.grille();
    if (!g.ajoute.isEmpty()) {
        // La première ligne libre est la cellule courante à l'ouverture ; Tab passe à la
        // cellule suivante, son éditeur ouvert.
        liste->setFocus();
        for (int c = 0; c < g.ajoute.size(); ++c) {
            if (c > 0)
                FrappeAuFocus(Qt::Key_Tab);
            TexteAuFocus(g.ajoute[c]);
        }
        FrappeAuFocus(Qt::Key_Return);
    }
    if (!g.désignation.isEmpty()) {
        const int ligne = LigneDeLaListe(liste, g.désignation);
        ASSERT_GE(ligne, 0) << g.désignation.toStdString();
        if (g.vide) {
            for (int c = liste->columnCount() - 1; c >= 0; --c)
                TapeDansLaCellule(liste, ligne, c, {});
        } else {
            TapeDansLaCellule(liste, ligne, g.colonne, g.valeur);
        }
    }
    QTest::mouseClick(b.valider(), Qt::LeftButton);
    QApplication::processEvents();
}

// La porte-fenêtre avec coffre posée dans la feuille, saisie et validée ; la ligne de son
// bloc.
int PoseUneBaieAvecCoffre(Frm_Coefficient_U_Calcul& u, MèneDialogues& dialogues)
{
    dialogues.autre = [&](QWidget& w) {
        auto* e = qobject_cast<Frm_FenetresSaisies*>(&w);
        if (!e)
            return w.inherits("Frm_Condensation");
        for (int k = 0; k < SaisieBaie::Nombre; ++k) {
            Tape(e->caseSaisie(k), BaieAvecCoffre[k]);
            QTest::keyClick(e->caseSaisie(k), Qt::Key_Tab);
        }
        e->genre(1)->click();
        e->valider()->click();
        return true;
    };
    PoseUneBaie(u);
    dialogues.autre = {};
    const Grille& g = *u.feuille()->grille();
    for (int r = g.lignes() - 1; r >= FeuilleU::LignesFixes; --r)
        if (g.texte(r, ColonneU::Paroi).startsWith(QStringLiteral("PF. 1.40 x")))
            return r;
    return -1;
}

// Le mur en béton banché livré : l'épaisseur de son béton validée telle quelle (un clic,
// Entrée, Entrée) fait recalculer le mur et montrer sa fenêtre de condensation.
Frm_Condensation* OuvreLaCondensation(Frm_Coefficient_U_Calcul& u)
{
    const QString murBanché =
        QStringLiteral("Mur en béton banché 20 cm non isolé, enduit extérieur et plaque de plâtre collée");
    const int r = LigneDuBloc(*u.feuille()->grille(), murBanché);
    EXPECT_GT(r, 0);
    ClicGrille(u.feuille(), r + 2, ColonneU::Épaisseur);
    QTest::keyClick(u.feuille(), Qt::Key_Return);
    QApplication::processEvents();
    QTest::keyClick(u.éditeur(), Qt::Key_Return);
    QApplication::processEvents();
    return u.findChild<Frm_Condensation*>();
}

// Le geste fait dans la vraie fenêtre principale : la feuille ouverte par son bouton, la
// fenêtre du geste ouverte depuis elle ; `pendant`, quand il est donné, court dans la fenêtre
// ouverte avant le geste (l'autre programme fait alors le sien). Rend ce que la fenêtre
// montrait à son ouverture.
QJsonObject Mène(FenêtreCanevasEssai& f, MèneDialogues& dialogues, const Geste& g, const std::function<void()>& pendant)
{
    QJsonObject vu;
    bool ouverte = false;
    dialogues.bibliothèquesMenées = 0;
    dialogues.bibliothèque = [&](Frm_Coefficient_U_Calcul& u) {
        switch (g.fenêtre) {
        case Geste::Fenêtre::Bibliothèque: {
            const int R = g.baieAvecCoffre ? PoseUneBaieAvecCoffre(u, dialogues)
                                           : LigneDuBloc(*u.feuille()->grille(), PorteFenêtreAir);
            ASSERT_GT(R, 0);
            dialogues.autre = [&](QWidget& w) {
                auto* b = qobject_cast<Frm_UVitrages_1*>(&w);
                if (!b)
                    return w.inherits("Frm_Condensation");
                vu["montrées"] = QJsonArray::fromStringList(DésignationsDeLaListe(b->grille()));
                if (pendant)
                    pendant();
                FaitDansLaBibliothèque(*b, g);
                if ((ouverte = b->isVisible()))
                    b->done(QDialog::Rejected);
                return true;
            };
            OuvreLaBibliothèqueDuGenre(u, R, g.genre);
            break;
        }
        case Geste::Fenêtre::Saisie:
            dialogues.autre = [&](QWidget& w) {
                auto* e = qobject_cast<Frm_FenetresSaisies*>(&w);
                if (!e)
                    return w.inherits("Frm_Condensation");
                QJsonArray montrées;
                for (int k = 0; k < SaisieBaie::Nombre; ++k)
                    montrées << e->caseSaisie(k)->text();
                vu["montrées"] = montrées;
                if (pendant)
                    pendant();
                for (auto v = g.valeurs.cbegin(); v != g.valeurs.cend(); ++v) {
                    Tape(e->caseSaisie(v.key()), v.value());
                    QTest::keyClick(e->caseSaisie(v.key()), Qt::Key_Tab);
                }
                e->genre(1)->click();
                e->valider()->click();
                if ((ouverte = e->isVisible()))
                    e->reject();
                return true;
            };
            PoseUneBaie(u);
            break;
        case Geste::Fenêtre::Condensation: {
            // La fenêtre de condensation reste montrée : le geste la mène lui-même.
            dialogues.autre = [](QWidget& w) { return w.inherits("Frm_Condensation"); };
            Frm_Condensation* condensation = OuvreLaCondensation(u);
            ASSERT_NE(condensation, nullptr);
            QJsonArray montrées;
            for (int c = 0; c < 6; ++c)
                montrées << condensation->vueSaisies()->grille()->texte(LigneValeursSaisies, c);
            vu["montrées"] = montrées;
            if (pendant)
                pendant();
            // Montrée, elle laisse le clavier à la feuille : la personne clique dedans, ce qui
            // la rend active, puis tape.
            QPointer<Frm_Condensation> montrée(condensation);
            for (auto v = g.valeurs.cbegin(); v != g.valeurs.cend(); ++v) {
                QApplication::setActiveWindow(condensation);
                ClicGrille(condensation->vueSaisies(), LigneValeursSaisies, v.key());
                TexteAuFocus(v.value());
                ASSERT_TRUE(condensation->éditeur()->isVisible());
                FrappeAuFocus(Qt::Key_Return);
                ASSERT_TRUE(montrée) << "ce qui est tapé est allé à la feuille";
            }
            // La case de fermeture : ce qui a changé est gardé (« Oui » à la question).
            condensation->close();
            QApplication::processEvents();
            break;
        }
        }
        dialogues.autre = {};
        // La feuille se ferme sans rien garder de ce qui y a changé (un bloc posé).
        u.close();
        QApplication::processEvents();
        if (u.isVisible()) {
            ADD_FAILURE() << "la feuille reste ouverte";
            u.hide();
        }
    };
    f.fenêtre.boutonBibliothèqueParois()->click();
    QApplication::processEvents();
    dialogues.bibliothèque = {};
    EXPECT_EQ(dialogues.bibliothèquesMenées, 1);
    EXPECT_FALSE(ouverte) << "la fenêtre du geste est restée ouverte après sa validation";
    return vu;
}

// L'autre programme, mené geste après geste par des signaux « geste-<n> » (le geste, en
// JSON) et « fait-<n> » (ce qu'il a vu).
class AutreProgramme {
public:
    explicit AutreProgramme(const DossierEssai& dossier)
        : m_enfant(QStringLiteral("AutreProgrammeFaitSesGestes"), m_échange.path(),
                   {{QStringLiteral("DOSSIER"), dossier.racine()}})
    {
    }
    ~AutreProgramme()
    {
        ordonne(QStringLiteral("fin"), {});
        m_enfant.attendsLaFin();
    }
    AutreProgramme(const AutreProgramme&) = delete;
    AutreProgramme& operator=(const AutreProgramme&) = delete;

    QJsonObject fait(const Geste& g)
    {
        const QString fait = QStringLiteral("fait-%1").arg(ordonne(QStringLiteral("geste"), VersJson(g)));
        return m_enfant.attends(fait) ? m_enfant.lit(fait) : QJsonObject();
    }

private:
    int ordonne(const QString& quoi, const QJsonObject& geste)
    {
        ++m_n;
        QFile f(m_échange.filePath(QStringLiteral("geste-%1.partiel").arg(m_n)));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QJsonDocument(QJsonObject{{"quoi", quoi}, {"geste", geste}}).toJson());
        f.close();
        EXPECT_TRUE(QFile::rename(f.fileName(), m_échange.filePath(QStringLiteral("geste-%1").arg(m_n))));
        return m_n;
    }

    QTemporaryDir m_échange;
    Enfant m_enfant;
    int m_n = 0;
};

// Les messages, sans les questions de la fermeture de la feuille et de la fenêtre de
// condensation (« Les garder ? ») : les questions des fichiers.
QStringList QuestionsDesFichiers(QStringList textes)
{
    textes.removeAll(QuestionChangementsGardés());
    textes.removeAll(QuestionGarderChangements);
    return textes;
}

QStringList Textes(const QJsonValue& v)
{
    QStringList t;
    for (const QJsonValue& e : v.toArray())
        t << e.toString();
    return t;
}

QList<QStringList> LignesDuFichier(const DossierEssai& dossier, GenrePièce genre)
{
    return LitBibliothèquePièces(dossier.chemin(NomFichierPièces(genre).mid(1)), genre);
}

const QString Simple = QStringLiteral("Simple vitrage 4 mm (g et TL à vérifier)");
const QString Argon =
    QStringLiteral("Double vitrage 4/16/4 argon, une face faible émissivité e <= 0.05 (g et TL à vérifier)");
const QString Triple = QStringLiteral("Triple vitrage 4/12/4/12/4 argon, deux faces faible émissivité (à vérifier)");

} // namespace

// --- L'autre programme -----------------------------------------------------------------------

TEST(DeuxProgrammesEnfant, DISABLED_AutreProgrammeFaitSesGestes)
{
    FenêtreCanevasEssai f(DossierEssai::Partagé{}, Variable("DOSSIER"));
    MèneDialogues dialogues;
    for (int n = 1; n < 200; ++n) {
        const QString signal = QStringLiteral("geste-%1").arg(n);
        ASSERT_TRUE(Attends(signal));
        QFile fichier(CheminÉchange(signal));
        ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
        const QJsonObject ordre = QJsonDocument::fromJson(fichier.readAll()).object();
        if (ordre["quoi"].toString() == u"fin")
            break;
        f.messages.vide();
        // La feuille, qu'un bloc posé a changée, se ferme sans le garder ; la fenêtre de
        // condensation garde ses ambiances.
        const Geste g = DepuisJson(ordre["geste"].toObject());
        if (g.fenêtre == Geste::Fenêtre::Condensation)
            f.messages.prévoit(RéponseMessage::Oui);
        f.messages.prévoit(RéponseMessage::Non);
        QJsonObject vu = Mène(f, dialogues, g, {});
        vu["messages"] = QJsonArray::fromStringList(QuestionsDesFichiers(f.messages.textes()));
        Signale(QStringLiteral("fait-%1").arg(n), vu);
    }
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
}

// --- Le premier programme --------------------------------------------------------------------

TEST(PiecesDeFenetreDeuxProgrammes, ChaqueFenetrePorteCeQuElleAChangeSurCeQueLeFichierTient)
{
    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    AutreProgramme autre(f.dossier);

    // Un cas : le geste de l'autre, fait pendant que la fenêtre d'ici est ouverte, celui
    // d'ici ensuite ; les réponses d'ici aux messages (la question d'une valeur changée des
    // deux côtés, puis la fermeture de la feuille ou de la fenêtre de condensation) ; les
    // questions attendues ; ce que le fichier tient ensuite.
    struct Cas {
        const char* quoi;
        Geste deLAutre, dIci;
        QList<RéponseMessage> réponses;
        QStringList questions;
        std::function<void()> vérifie;
        QString fichier;       // le fichier du cas, dans le dossier programme
        QByteArray auDépart;   // son contenu au départ du cas (vide : tel qu'il est)
        bool rienÉcritIci = false;
    };
    const auto bibliothèque = [](GenrePièce genre, const QStringList& ajoute, const QString& désignation = {},
                                 int colonne = -1, const QString& valeur = {}, bool vide = false) {
        Geste g;
        g.genre = genre;
        g.ajoute = ajoute;
        g.désignation = désignation;
        g.colonne = colonne;
        g.valeur = valeur;
        g.vide = vide;
        return g;
    };
    const auto saisie = [](const QMap<int, QString>& valeurs) {
        Geste g;
        g.fenêtre = Geste::Fenêtre::Saisie;
        g.valeurs = valeurs;
        return g;
    };
    const auto condensation = [](const QMap<int, QString>& valeurs) {
        Geste g;
        g.fenêtre = Geste::Fenêtre::Condensation;
        g.valeurs = valeurs;
        return g;
    };
    const QString vitrages = QStringLiteral("Vitrages.txt");
    const QByteArray vitragesLivrés = f.dossier.lit(vitrages);
    const QStringList kryptonAutre = {"Triple vitrage 4/16/4/16/4 krypton, deux faces faible émissivité", "0.044",
                                      "0.50", "0.5", "0.70"};
    const QStringList feuilletéIci = {"Double vitrage feuilleté 44.2/16/4 argon, une face faible émissivité", "0.029",
                                      "0.62", "1.1", "0.78"};
    const auto ligne = [&](GenrePièce genre, const QString& désignation) {
        for (const QStringList& l : LignesDuFichier(f.dossier, genre))
            if (l.value(0) == désignation)
                return l;
        return QStringList();
    };
    QList<QJsonObject> vusDeLAutre;
    const QByteArray saisieDeDépart =
        OctetsValeursSaisieFenêtre({{"2", "1.40", "2.15", "0", "0", "0", "0.08", "0.08"}, false, false, 0});
    const auto dimensions = [&] {
        const ValeursSaisieFenêtre v =
            LitValeursSaisieFenêtre(DécodeTexteFichier(f.dossier.lit(QStringLiteral("FenêtreSaisieValeurs.txt"))));
        return QStringList(v.textes.begin(), v.textes.end());
    };
    const auto ambiances = [&] {
        const DernièresSaisies d = LitDernièresSaisies(DécodeTexteFichier(f.dossier.lit(FichierCondensation)));
        return QStringList(d.textes.begin(), d.textes.end());
    };

    const QList<Cas> cas = {
        {"vitrages : une ligne ajoutée de chaque côté", bibliothèque(GenrePièce::Vitrages, kryptonAutre),
         bibliothèque(GenrePièce::Vitrages, feuilletéIci), {}, {},
         [&] {
             const QList<QStringList> l = LignesDuFichier(f.dossier, GenrePièce::Vitrages);
             EXPECT_EQ(l.size(), 8);
             EXPECT_TRUE(l.contains(kryptonAutre));
             EXPECT_TRUE(l.contains(feuilletéIci));
         },
         vitrages, vitragesLivrés, false},
        {"vitrages : le Ug de l'argon changé des deux côtés, « Oui » garde celui d'ici",
         bibliothèque(GenrePièce::Vitrages, {}, Argon, 3, "1.3"), bibliothèque(GenrePièce::Vitrages, {}, Argon, 3, "1.2"),
         {RéponseMessage::Oui},
         {QStringLiteral("Le vitrage « %1 » a été modifié aussi par un autre programme pendant qu'il était modifié "
                         "ici : le coefficient Ug vaut « 1.3 » pour l'autre programme et « 1.2 » ici.\n\nGarder « 1.2 », "
                         "ce qui a été tapé ici ? (Non garde « 1.3 ».)")
              .arg(Argon)},
         [&] { EXPECT_EQ(ligne(GenrePièce::Vitrages, Argon), (QStringList{Argon, "0.024", "0.63", "1.2", "0.80"})); },
         vitrages, vitragesLivrés, false},
        {"vitrages : le simple vitrage vidé par l'autre, changé ici, « Non » le laisse supprimé",
         bibliothèque(GenrePièce::Vitrages, {}, Simple, -1, {}, true),
         bibliothèque(GenrePièce::Vitrages, {}, Simple, 3, "5.7"), {RéponseMessage::Non},
         {QStringLiteral("Le vitrage « %1 » a été supprimé par un autre programme pendant qu'il était modifié ici.\n\n"
                         "Le garder, avec ce qui a été changé ici ? (Non le laisse supprimé.)")
              .arg(Simple)},
         [&] {
             EXPECT_TRUE(ligne(GenrePièce::Vitrages, Simple).isEmpty());
             EXPECT_EQ(LignesDuFichier(f.dossier, GenrePièce::Vitrages).size(), 5);
         },
         vitrages, vitragesLivrés, false},
        {"vitrages : la TL du triple vitrage changée par l'autre, rien ici",
         bibliothèque(GenrePièce::Vitrages, {}, Triple, 4, "0.71"), bibliothèque(GenrePièce::Vitrages, {}), {}, {},
         [&] { EXPECT_EQ(ligne(GenrePièce::Vitrages, Triple).value(4), QStringLiteral("0.71")); }, vitrages,
         vitragesLivrés, true},
        {"menuiseries : une ligne ajoutée de chaque côté",
         bibliothèque(GenrePièce::Menuiseries, {"Menuiserie aluminium à rupture de pont thermique, 70 mm", "2.8"}),
         bibliothèque(GenrePièce::Menuiseries, {"Menuiserie mixte bois-aluminium, chêne 68 mm", "1.4"}), {}, {},
         [&] {
             EXPECT_EQ(ligne(GenrePièce::Menuiseries, "Menuiserie aluminium à rupture de pont thermique, 70 mm").value(1),
                       QStringLiteral("2.8"));
             EXPECT_EQ(ligne(GenrePièce::Menuiseries, "Menuiserie mixte bois-aluminium, chêne 68 mm").value(1),
                       QStringLiteral("1.4"));
         },
         QStringLiteral("Menuiseries.txt"), {}, false},
        {"liaisons chaudes : une ligne ajoutée de chaque côté",
         bibliothèque(GenrePièce::WarmEdge, {"Intercalaire acier inoxydable 0.15 mm", "0.055"}),
         bibliothèque(GenrePièce::WarmEdge, {"Intercalaire composite (warm edge), profilé creux", "0.041"}), {}, {},
         [&] {
             EXPECT_FALSE(ligne(GenrePièce::WarmEdge, "Intercalaire acier inoxydable 0.15 mm").isEmpty());
             EXPECT_FALSE(ligne(GenrePièce::WarmEdge, "Intercalaire composite (warm edge), profilé creux").isEmpty());
         },
         QStringLiteral("WarmEdge.txt"), {}, false},
        {"fermetures : une ligne ajoutée de chaque côté",
         bibliothèque(GenrePièce::Volets, {"Volet battant bois 27 mm, fermé", "0.19"}),
         bibliothèque(GenrePièce::Volets, {"Volet roulant aluminium à lames isolées 9 mm", "0.22"}), {}, {},
         [&] {
             EXPECT_FALSE(ligne(GenrePièce::Volets, "Volet battant bois 27 mm, fermé").isEmpty());
             EXPECT_FALSE(ligne(GenrePièce::Volets, "Volet roulant aluminium à lames isolées 9 mm").isEmpty());
         },
         QStringLiteral("Volets.txt"), {}, false},
        {"coffres : une ligne ajoutée de chaque côté, depuis une porte-fenêtre saisie avec son coffre",
         [&] {
             Geste g = bibliothèque(GenrePièce::CoffreVolets, {"Coffre tunnel PVC isolé 40 mm", "0.9"});
             g.baieAvecCoffre = true;
             return g;
         }(),
         [&] {
             Geste g = bibliothèque(GenrePièce::CoffreVolets, {"Coffre demi-linteau, isolant 20 mm", "1.2"});
             g.baieAvecCoffre = true;
             return g;
         }(),
         {RéponseMessage::Non}, {},
         [&] {
             // Le fichier livré est vide : chacun ajoute sa ligne en tête.
             EXPECT_EQ(LignesDuFichier(f.dossier, GenrePièce::CoffreVolets),
                       (QList<QStringList>{{"Coffre demi-linteau, isolant 20 mm", "1.2"},
                                           {"Coffre tunnel PVC isolé 40 mm", "0.9"}}));
         },
         QStringLiteral("CoffreVolets.txt"), {}, false},
        {"saisie : la largeur changée par l'autre, la hauteur ici", saisie({{SaisieBaie::Largeur, "1.20"}}),
         saisie({{SaisieBaie::Hauteur, "2.25"}}), {RéponseMessage::Non}, {},
         [&] { EXPECT_EQ(dimensions(), (QStringList{"2", "1.20", "2.25", "0", "0", "0", "0.08", "0.08"})); },
         QStringLiteral("FenêtreSaisieValeurs.txt"), saisieDeDépart, false},
        {"saisie : la largeur changée des deux côtés, « Oui » garde celle d'ici",
         saisie({{SaisieBaie::Largeur, "1.00"}}), saisie({{SaisieBaie::Largeur, "0.90"}}),
         {RéponseMessage::Oui, RéponseMessage::Non},
         {QStringLiteral("La valeur « Largeur de la baie, hors tout (m) » de la dernière baie saisie a été modifiée "
                         "aussi par un autre programme pendant qu'elle était modifiée ici : son texte vaut « 1.00 » pour "
                         "l'autre programme et « 0.90 » ici.\n\nGarder « 0.90 », ce qui a été tapé ici ? (Non garde « "
                         "1.00 ».)")},
         [&] { EXPECT_EQ(dimensions(), (QStringList{"2", "0.90", "2.25", "0", "0", "0", "0.08", "0.08"})); },
         QStringLiteral("FenêtreSaisieValeurs.txt"), {}, false},
        {"saisie : l'appui changé par l'autre, rien ici", saisie({{SaisieBaie::Appui, "0.10"}}), saisie({}),
         {RéponseMessage::Non}, {},
         [&] { EXPECT_EQ(dimensions(), (QStringList{"2", "0.90", "2.25", "0", "0", "0", "0.08", "0.10"})); },
         QStringLiteral("FenêtreSaisieValeurs.txt"), {}, true},
        {"condensation : Ta changée par l'autre, Hre ici", condensation({{int(ColonneSaisie::Ta), "22"}}),
         condensation({{int(ColonneSaisie::Hre), "90"}}), {RéponseMessage::Oui}, {},
         [&] { EXPECT_EQ(ambiances(), (QStringList{"22", "50", "1325.1", "0", "90", "548.0"})); },
         FichierCondensation, {}, false},
        {"condensation : Te changée des deux côtés, « Oui » garde celle d'ici",
         condensation({{int(ColonneSaisie::Te), "5"}}), condensation({{int(ColonneSaisie::Te), "-5"}}),
         {RéponseMessage::Oui, RéponseMessage::Oui}, // garder les changements, puis garder -5
         {QStringLiteral("L'ambiance « Te (°C) » a été modifiée aussi par un autre programme pendant qu'elle était "
                         "modifiée ici : son texte vaut « 5 » pour l'autre programme et « -5 » ici.\n\nGarder « -5 », ce "
                         "qui a été tapé ici ? (Non garde « 5 ».)")},
         [&] { EXPECT_EQ(ambiances().mid(3, 3), (QStringList{"-5", "90", "377.0"})); }, FichierCondensation, {}, false},
        {"condensation : Hri changée par l'autre, rien ici", condensation({{int(ColonneSaisie::Hri), "65"}}),
         condensation({}), {}, {},
         [&] { EXPECT_EQ(ambiances(), (QStringList{"22", "65", "1722.7", "-5", "90", "377.0"})); }, FichierCondensation,
         {}, true},
    };

    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        if (!c.auDépart.isEmpty())
            f.dossier.écritOctets(c.fichier, c.auDépart);
        f.messages.vide();
        for (RéponseMessage r : c.réponses)
            f.messages.prévoit(r);
        f.messages.prévoit(RéponseMessage::Non); // la feuille, si elle demande
        QByteArray deLAutre;
        QJsonObject vuParLAutre;
        const QJsonObject vuIci = Mène(f, dialogues, c.dIci, [&] {
            vuParLAutre = autre.fait(c.deLAutre);
            deLAutre = f.dossier.lit(c.fichier);
        });
        EXPECT_TRUE(Textes(vuParLAutre["messages"]).isEmpty()) << Textes(vuParLAutre["messages"]).join(u'\n').toStdString();
        EXPECT_EQ(QuestionsDesFichiers(f.messages.textes()), c.questions);
        c.vérifie();
        if (c.rienÉcritIci) {
            EXPECT_EQ(f.dossier.lit(c.fichier), deLAutre);
        }
        vusDeLAutre << vuParLAutre;
        Q_UNUSED(vuIci);
    }

    // Rouvertes, les fenêtres montrent ce que le fichier tient : l'autre a ouvert sa saisie
    // avec la hauteur d'ici, sa fenêtre de condensation avec la Hre d'ici.
    ASSERT_EQ(vusDeLAutre.size(), cas.size());
    EXPECT_EQ(Textes(vusDeLAutre[9]["montrées"]), (QStringList{"2", "1.20", "2.25", "0", "0", "0", "0.08", "0.08"}));
    EXPECT_EQ(Textes(vusDeLAutre[12]["montrées"]).value(4), QStringLiteral("90"));
    // Et celle d'ici, rouverte, montre la ligne que l'autre a ajoutée aux menuiseries.
    Geste rouverte;
    rouverte.genre = GenrePièce::Menuiseries;
    f.messages.vide();
    const QJsonObject vu = Mène(f, dialogues, rouverte, {});
    EXPECT_TRUE(Textes(vu["montrées"]).contains(QStringLiteral("Menuiserie aluminium à rupture de pont thermique, 70 mm")));
    EXPECT_TRUE(f.messages.textes().isEmpty()) << f.messages.textes().join(u'\n').toStdString();
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
}

// Une bibliothèque qu'un autre programme (ou une main) a laissée avec une ligne de trop de
// cellules ne se lit pas en entier : son ouverture le dit en la nommant, ses lignes lisibles
// se montrent, et « Valider » après un ajout dit qu'elle n'a pas été enregistrée, la laissant
// octet pour octet ; la fenêtre reste ouverte, Échap demande et « Non » ne garde rien.
TEST(PiecesDeFenetreDeuxProgrammes, UneBibliothequeQuiNeSeLitPasEnEntierNEstPasRemplacee)
{
    FenêtreCanevasEssai f;
    MèneDialogues dialogues;
    const QString nom = QStringLiteral("Menuiseries.txt");
    const QByteArray octets =
        f.dossier.lit(nom) + EnWindows1252(QStringLiteral("\"Menuiserie aluminium\t3.0\tà vérifier\t\"\r\n"));
    f.dossier.écritOctets(nom, octets);
    const int lignes = int(DécoupeLignes(DécodeTexteFichier(octets)).size());
    const QString illisible = QStringLiteral("Le fichier « %1 » ne se lit pas en entier (la ligne %2 a plus de 2 cellules) "
                                             "; il n'est pas remplacé.")
                                  .arg(f.dossier.chemin(nom))
                                  .arg(lignes);
    QStringList montrées;
    QStringList àLOuverture, aprèsValider;
    bool resteOuverte = false;
    dialogues.bibliothèque = [&](Frm_Coefficient_U_Calcul& u) {
        dialogues.autre = [&](QWidget& w) {
            auto* b = qobject_cast<Frm_UVitrages_1*>(&w);
            if (!b)
                return w.inherits("Frm_Condensation");
            àLOuverture = f.messages.textes();
            montrées = DésignationsDeLaListe(b->grille());
            f.messages.vide();
            Geste g;
            g.genre = GenrePièce::Menuiseries;
            g.ajoute = QStringList{"Menuiserie mixte bois-aluminium, chêne 68 mm", "1.4"};
            FaitDansLaBibliothèque(*b, g);
            resteOuverte = b->isVisible();
            aprèsValider = f.messages.textes();
            f.messages.vide();
            f.messages.prévoit(RéponseMessage::Non);
            FrappeAuFocus(Qt::Key_Escape);
            if (b->isVisible()) {
                ADD_FAILURE() << "Échap, Non : la bibliothèque reste ouverte";
                b->done(QDialog::Rejected);
            }
            return true;
        };
        OuvreLaBibliothèqueDuGenre(u, LigneDuBloc(*u.feuille()->grille(), PorteFenêtreAir), GenrePièce::Menuiseries);
        dialogues.autre = {};
        u.close();
    };
    OuvreLaBibliothèque(f, dialogues);
    EXPECT_EQ(àLOuverture, QStringList{illisible});
    EXPECT_EQ(montrées.size(), lignes);
    EXPECT_TRUE(montrées.contains(QStringLiteral("Menuiserie aluminium")));
    EXPECT_TRUE(resteOuverte);
    EXPECT_EQ(aprèsValider, QStringList{QStringLiteral("La bibliothèque n'a pas pu être enregistrée.\n") + illisible});
    EXPECT_EQ(f.messages.textes(), QStringList{QuestionGarderChangements});
    EXPECT_EQ(f.dossier.lit(nom), octets);
    EXPECT_TRUE(dialogues.autres.isEmpty()) << dialogues.autres.join(u'\n').toStdString();
}

} // namespace essai_pieces_fenetre_deux_programmes
