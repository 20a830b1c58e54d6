/*
 * Builds a library of example walls, floors, roofs and windows by calling the same handlers that a
 * user's clicks and typing would reach, then writes the sheet to a grid file. The data tables give
 * the blocks in order, and Construction lays them one under another, with a row cursor that each
 * laid block moves forward. Wall layers come from the component catalogue; window blocks call back
 * into the construction for their dimensions, then take their parts from the parts libraries. The
 * program folder is redirected to a temporary one meanwhile. The first failure stops the work, and
 * so does a message left by the calculation, checked once all blocks are laid.
 */
#include "bibliotheque_parois_livree.h"

#include "components/catalogue_composants.h"
#include "core/calcul_expression.h"
#include "core/fichier_grille.h"
#include "core/messages.h"
#include "openings/bibliotheque_pieces.h"
#include "openings/couleurs_menuiserie.h"
#include "openings/saisie_fenetre.h"
#include "walls/bloc_paroi.h"
#include "walls/calcul_coef_u.h"
#include "walls/edition_cellule_u.h"
#include "walls/feuille_u.h"
#include "walls/lignes_feuille_u.h"
#include "walls/liste_feuille_u.h"
#include "walls/port_bloc_fenetre_parois.h"
#include "walls/port_feuille_u_parois.h"
#include "walls/services_feuille_u.h"
#include "walls/types_paroi.h"

#include <QList>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>

namespace {

// --- Composants du catalogue livré (chemins sous « Composants ») ---
const QString Enduit = QStringLiteral("Plâtres et enduits/Enduits/Enduit ciment et sable 1800");
// These paths are compared whole with the catalogue's node paths, so a renamed folder or component
// makes écritCouche fail with "Composant introuvable".
const QString Béton = QStringLiteral("Béton/Bétons de granulats courants/Béton de haute densité 2400");
const QString Plâtre = QStringLiteral("Plâtres et enduits/Plaques de plâtre/Plaque de plâtre 900");
const QString OSB = QStringLiteral("Panneaux/Panneaux OSB/Panneau OSB 650");
const QString BlocPlein = QStringLiteral("Maçonnerie/Blocs de béton/Bloc plein de béton de granulats courants");
const QString BriquePleine = QStringLiteral("Maçonnerie/Briques de terre cuite/Brique pleine de terre cuite");
const QString BétonCellulaire = QStringLiteral("Maçonnerie/Béton cellulaire/Bloc de béton cellulaire 400");
const QString Laine032 = QStringLiteral("Isolants/Laines minérales/Laine minérale 0.032");
const QString Laine035 = QStringLiteral("Isolants/Laines minérales/Laine minérale 0.035");
const QString Laine040 = QStringLiteral("Isolants/Laines minérales/Laine minérale 0.040");
const QString PSE = QStringLiteral("Isolants/Polystyrènes/Polystyrène expansé 0.038");
const QString XPS = QStringLiteral("Isolants/Polystyrènes/Polystyrène extrudé 0.034");
// Le nœud qui ouvre le panneau des lames d'air : l'épaisseur y est tapée.
const QString LameAir = QStringLiteral("Lame d'air");

// Une couche : le composant choisi et l'épaisseur tapée (m).
struct Couche {
    QString composant;
    // Kept as text because it is entered as typed: "0.013" is a 13 mm plasterboard.
    QString épaisseur;
};

// Paramètres d'un plancher sur le sol (tapés dans le bloc).
struct Sol {
    // poseParoi writes these four in this order on the four rows under the type row, so the order
    // here mirrors the block.
    QString aire, périmètre, épaisseurMur, conductivité;
    // Read for the perimeter-insulated floors; a continuously insulated floor leaves it empty.
    QList<Couche> isolationPériphérique;
    // Goes on the row just after the last perimeter layer.
    QString dimensionIsolation;
};

// One block to lay. The type decides which fields are read: the depth for a buried wall, the soil
// data for a floor on the ground, and no layers at all for a floor or ceiling against a heated
// room.
struct Paroi {
    TypeParoi type;
    QString nom;
    QList<Couche> couches; // de l'extérieur (ligne de type) vers l'intérieur
    QString profondeur;    // mur enterré
    Sol sol;
};

// Un plain-pied de 100 m², 40 m de périmètre intérieur, murs de 0.30 m, sol de sable ou de
// gravier (2.0 W/(m.K), NF EN ISO 13370).
const Sol MaisonPlainPied{QStringLiteral("100"), QStringLiteral("40"), QStringLiteral("0.30"), QStringLiteral("2.0"),
                          {}, QString()};

// The walls in the order in which they appear in the sheet.
QList<Paroi> parois()
{
    // A copy of the common house, so adding the perimeter strip leaves the continuously insulated
    // floor unchanged.
    Sol périphérique = MaisonPlainPied;
    périphérique.isolationPériphérique = {{XPS, QStringLiteral("0.06")}};
    périphérique.dimensionIsolation = QStringLiteral("0.60");
    // The names repeat thicknesses that nothing compares with the layers: changing "0.100" in the
    // first wall also means changing "100 mm" in its name.
    return {
        {TypeParoi::MurExt,
         QStringLiteral("Mur en blocs pleins de béton 20 cm, doublage laine minérale 100 mm et plaque de plâtre"),
         {{Enduit, "0.015"}, {BlocPlein, "0.20"}, {Laine035, "0.100"}, {Plâtre, "0.013"}},
         {},
         {}},
        {TypeParoi::MurExt,
         QStringLiteral("Mur en briques pleines 22 cm, doublage PSE 80 mm et plaque de plâtre"),
         {{Enduit, "0.015"}, {BriquePleine, "0.22"}, {PSE, "0.08"}, {Plâtre, "0.013"}},
         {},
         {}},
        {TypeParoi::MurExt,
         QStringLiteral("Mur en béton banché 18 cm, isolation par l'extérieur PSE 140 mm enduit"),
         {{Enduit, "0.010"}, {PSE, "0.14"}, {Béton, "0.18"}},
         {},
         {}},
        {TypeParoi::MurExt,
         QStringLiteral("Mur à ossature bois, laine minérale 145 mm (montants non comptés), OSB et plaque de plâtre"),
         {{OSB, "0.012"}, {Laine035, "0.145"}, {Plâtre, "0.013"}},
         {},
         {}},
        {TypeParoi::MurExt,
         QStringLiteral("Mur en béton cellulaire 30 cm, enduit extérieur et plaque de plâtre"),
         {{Enduit, "0.015"}, {BétonCellulaire, "0.30"}, {Plâtre, "0.013"}},
         {},
         {}},
        {TypeParoi::MurExt,
         QStringLiteral("Mur en béton banché 20 cm non isolé, enduit extérieur et plaque de plâtre collée"),
         {{Enduit, "0.015"}, {Béton, "0.20"}, {Plâtre, "0.013"}},
         {},
         {}},
        {TypeParoi::MurInt,
         QStringLiteral("Cloison en plaques de plâtre sur ossature, lame d'air 48 mm"),
         {{Plâtre, "0.013"}, {LameAir, "0.048"}, {Plâtre, "0.013"}},
         {},
         {}},
        {TypeParoi::MurInt, QStringLiteral("Mur de refend en béton 16 cm"), {{Béton, "0.16"}}, {}, {}},
        {TypeParoi::MurEnt,
         QStringLiteral("Mur enterré en béton 20 cm, PSE 60 mm et plaque de plâtre, profondeur moyenne 1.50 m"),
         {{Béton, "0.20"}, {PSE, "0.06"}, {Plâtre, "0.013"}},
         QStringLiteral("1.50"),
         {}},
        {TypeParoi::PlafSousComble,
         QStringLiteral("Plafond sous combles perdus, laine minérale 300 mm sur plaque de plâtre"),
         {{Laine040, "0.30"}, {Plâtre, "0.013"}},
         {},
         {}},
        {TypeParoi::PlafSousRampant,
         QStringLiteral("Rampant de toiture, laine minérale 200 mm sous chevrons et plaque de plâtre"),
         {{Laine032, "0.20"}, {Plâtre, "0.013"}},
         {},
         {}},
        {TypeParoi::PlafSousTerrasse,
         QStringLiteral("Toiture-terrasse, PSE 120 mm sur dalle en béton 20 cm"),
         {{PSE, "0.12"}, {Béton, "0.20"}},
         {},
         {}},
        {TypeParoi::PlanSurVS,
         QStringLiteral("Plancher sur vide sanitaire, dalle en béton 16 cm, PSE 100 mm sous chape de 5 cm"),
         {{Béton, "0.16"}, {PSE, "0.10"}, {Enduit, "0.05"}},
         {},
         {}},
        {TypeParoi::PlanSurSousSol,
         QStringLiteral("Plancher sur sous-sol non chauffé, PSE 80 mm en sous-face, dalle en béton 20 cm et chape"),
         {{PSE, "0.08"}, {Béton, "0.20"}, {Enduit, "0.05"}},
         {},
         {}},
        {TypeParoi::PlanTPContinue,
         QStringLiteral("Dallage sur terre-plein, PSE 80 mm sous dallage (plain-pied de 100 m², périmètre 40 m)"),
         {{Enduit, "0.05"}, {Béton, "0.12"}, {PSE, "0.08"}},
         {},
         MaisonPlainPied},
        {TypeParoi::PlanTPPériVert,
         QStringLiteral("Dallage sur terre-plein, isolation périphérique verticale XPS 60 mm sur 0.60 m (plain-pied "
                        "de 100 m², périmètre 40 m)"),
         {{Enduit, "0.05"}, {Béton, "0.12"}},
         {},
         périphérique},
        {TypeParoi::PlanSurLocalChauffé,
         QStringLiteral("Plancher intermédiaire en béton 20 cm entre locaux chauffés"),
         {},
         {},
         {}},
    };
}

// --- Lignes des bibliothèques livrées des parties de fenêtre ---
const QString MenuiseriePVC = QStringLiteral("Menuiserie PVC à trois chambres creuses");
// These designations must equal the first field of a library row character for character,
// otherwise choisitPièce finds nothing.
const QString MenuiserieBois =
    QStringLiteral("Menuiserie bois résineux, conductivité 0.13 W/(m.K), profilé de 70 mm d'épaisseur");
const QString VitrageFE =
    QStringLiteral("Double vitrage 4/16/4 argon, une face faible émissivité e <= 0.05 (g et TL à vérifier)");
const QString VitrageNonTraité = QStringLiteral("Double vitrage 4/16/4 air, non traité (g et TL à vérifier)");
const QString IntercalaireMétalFE =
    QStringLiteral("Intercalaire métallique, vitrage faible émissivité, menuiserie bois ou PVC");
const QString IntercalaireAmélioréFE =
    QStringLiteral("Intercalaire à isolation améliorée, vitrage faible émissivité, menuiserie bois ou PVC");
const QString IntercalaireMétalNonTraité =
    QStringLiteral("Intercalaire métallique, vitrage non traité, menuiserie bois ou PVC");

// Une baie : ses dimensions (saisie des fenêtres), sa couleur et ses trois parties.
struct Baie {
    // Window or French window, handed to the entry form after the dimensions.
    GenreBaie genre;
    QString largeur, hauteur;
    QString couleur;
    QString menuiserie, vitrage, intercalaire;
    QString nom;
};

// Combines four compositions with two kinds of opening, which gives eight blocks: the four windows
// first, then the four French windows.
QList<Baie> baies()
{
    struct Composition {
        QString menuiserie, vitrage, intercalaire, couleur, description;
    };
    // Each glazing is paired with a spacer whose designation names the same glazing treatment;
    // keep the two in step when adding a row.
    const Composition compositions[] = {
        {MenuiseriePVC, VitrageFE, IntercalaireMétalFE, QStringLiteral("Blanc"),
         QStringLiteral("PVC trois chambres, double vitrage 4/16/4 argon faible émissivité, intercalaire métallique")},
        {MenuiseriePVC, VitrageFE, IntercalaireAmélioréFE, QStringLiteral("Blanc"),
         QStringLiteral("PVC trois chambres, double vitrage 4/16/4 argon faible émissivité, intercalaire à isolation "
                        "améliorée")},
        {MenuiserieBois, VitrageFE, IntercalaireMétalFE, QStringLiteral("Brun"),
         QStringLiteral("bois résineux 70 mm, double vitrage 4/16/4 argon faible émissivité, intercalaire "
                        "métallique")},
        {MenuiseriePVC, VitrageNonTraité, IntercalaireMétalNonTraité, QStringLiteral("Blanc"),
         QStringLiteral("PVC trois chambres, double vitrage 4/16/4 air sans couche faible émissivité, intercalaire "
                        "métallique")},
    };
    QList<Baie> l;
    // Two separate loops keep the windows grouped before the French windows; a single loop would
    // alternate them.
    for (const Composition& c : compositions)
        l << Baie{GenreBaie::Fenêtre, QStringLiteral("1.00"), QStringLiteral("1.20"), c.couleur, c.menuiserie,
                  c.vitrage, c.intercalaire, QStringLiteral("Fenêtre 2 vantaux L 1.00 x H 1.20 m, ") + c.description};
    for (const Composition& c : compositions)
        l << Baie{GenreBaie::PorteFenêtre, QStringLiteral("1.40"), QStringLiteral("2.15"), c.couleur, c.menuiserie,
                  c.vitrage, c.intercalaire,
                  QStringLiteral("Porte-fenêtre 2 vantaux L 1.40 x H 2.15 m, ") + c.description};
    return l;
}

// Dimensions communes des baies, choisies pour l'exemple : deux vantaux, ni coffre, ni
// allège, ni imposte ; dormants et appui de 0.08 m.
const QString Vantaux = QStringLiteral("2");
const QString LargeurDormants = QStringLiteral("0.08");
const QString HauteurAppui = QStringLiteral("0.08");

// Les passages de la feuille pendant la construction : la saisie des fenêtres est menée
// par la construction elle-même.
class PassagesConstruction : public PassagesFeuilleU {
public:
    // Set by Construction; reached when choosing the window nature makes the sheet ask for its
    // entry form.
    std::function<void(FeuilleU&)> saisieFenêtre;
    void montreSaisieFenêtre(FeuilleU& f) override
    {
        // Calling an empty std::function would throw, so without a handler the request is ignored.
        if (saisieFenêtre)
            saisieFenêtre(f);
    }
};

// Le dossier programme pointe sur un dossier temporaire le temps de la construction.
class DossierProgrammeTemporaire {
public:
    // The old value is saved in the initialiser list, before the body overwrites it.
    explicit DossierProgrammeTemporaire(const QString& dossier) : m_ancien(qgetenv("OMBRELIS_DOSSIER"))
    {
        qputenv("OMBRELIS_DOSSIER", dossier.toUtf8());
    }
    // Restoring in the destructor covers every return path, failures included.
    ~DossierProgrammeTemporaire() { qputenv("OMBRELIS_DOSSIER", m_ancien); }
    // A copy would restore the variable a second time, possibly while the other object still needs
    // the temporary folder.
    DossierProgrammeTemporaire(const DossierProgrammeTemporaire&) = delete;
    DossierProgrammeTemporaire& operator=(const DossierProgrammeTemporaire&) = delete;

private:
    QByteArray m_ancien;
};

// Plays the user's part on one sheet. It holds the services that the handlers expect and two
// pieces of state passed between steps: the window being entered and the text of the last error.
class Construction {
public:
    Construction(const QString& dossierDonnées, const QString& dossierTravail, FeuilleU& feuille)
        : m_données(dossierDonnées), m_travail(dossierTravail), m_feuille(feuille),
          m_catalogue(dossierDonnées + QStringLiteral("/Composants"), m_portFeuille, m_messages)
    {
        // The tree is loaded once here, then searched for each layer.
        m_catalogue.Form_Load();
        // The handler captures this, so the object must stay where it was built. The sheet
        // argument is ignored because the entry form works through m_portBloc, already tied to the
        // same sheet.
        m_passages.saisieFenêtre = [this](FeuilleU&) { saisitBaie(); };
    }

    // Lays walls, then windows, passing the row cursor by reference. On failure the sheet keeps
    // the blocks already laid, so the caller should not use it as a complete library.
    bool construit(QString* erreur)
    {
        MiseEnPageBibliothèque(m_feuille);
        // The first block starts just under the fixed heading rows.
        int ligne = FeuilleU::LignesFixes;
        for (const Paroi& p : parois())
            if (!poseParoi(ligne, p))
                return échec(erreur);
        for (const Baie& b : baies())
            if (!poseBaie(ligne, b))
                return échec(erreur);
        // The calculations return no status here; what they complain about is recorded by the
        // scripted messages. One recorded message is enough to reject the whole library.
        if (!m_messages.montrés().isEmpty()) {
            m_erreur = QStringLiteral("Le calcul a montré : ") + m_messages.textes().join(QStringLiteral(" | "));
            return échec(erreur);
        }
        // Laying the blocks left the current cell on the last one; bring the cell and the scroll
        // position back to the first.
        m_feuille.grille.fixeCellule(FeuilleU::LignesFixes, ColonneU::Paroi);
        m_feuille.grille.fixeLigneHaut(FeuilleU::LignesFixes);
        return true;
    }

private:
    // Passes the error on if the caller wants it and returns false in both cases, so callers can
    // fail in one statement.
    bool échec(QString* erreur) const
    {
        if (erreur)
            *erreur = m_erreur;
        return false;
    }

    // La cellule devient courante, comme un clic de l'utilisateur.
    void clic(int ligne, int colonne)
    {
        // The handlers are called directly, so the grid's current cell and the sheet's own row and
        // column must be set together; otherwise they could act on different cells.
        m_feuille.grille.fixeCellule(ligne, colonne);
        m_feuille.LigneCourante = ligne;
        m_feuille.ColonneCouranteU = colonne;
    }

    // Choix de la nature dans la liste ouverte sur la cellule de type de `ligne`.
    void choisitNature(int ligne, TypeParoi type)
    {
        // Combo3_Click gets no row, so the type cell must be made current first. For a window, the
        // entry form also runs inside this call.
        clic(ligne, ColonneU::Paroi);
        Combo3_Click(m_feuille, m_services, TextesTypesParoi().first(), TexteTypeParoi(type));
    }

    // Insère `n` lignes de couche avant la ligne `ligne`.
    void insèreCouches(int ligne, int n)
    {
        // A block starts with one layer row, so callers pass the number of layers minus one; 0
        // inserts nothing. The cell is set again on each turn because the insertion acts on the
        // current row.
        for (int i = 0; i < n; ++i) {
            clic(ligne, ColonneU::Composant);
            MnuInsertionLigne_Click(m_feuille, m_drapeaux);
        }
    }

    // La couche de la ligne : le composant choisi dans le catalogue, puis l'épaisseur tapée
    // (pour une lame d'air, tapée dans son panneau).
    bool écritCouche(int ligne, const Couche& c)
    {
        clic(ligne, ColonneU::Composant);
        // The node's path starts with the catalogue folder, so the relative path is completed
        // before the comparison.
        const QString chemin = m_catalogue.dossier() + u'/' + c.composant;
        int nœud = -1;
        // Stops at the first match; nœud keeps -1 when there is none.
        for (int i = 0; i < m_catalogue.arbre().taille() && nœud < 0; ++i)
            if (m_catalogue.arbre().chemin(i) == chemin)
                nœud = i;
        if (nœud < 0) {
            m_erreur = QStringLiteral("Composant introuvable dans le catalogue livré : « %1 ».").arg(c.composant);
            return false;
        }
        // Acts like a click in the tree: the component is written to the row made current above.
        m_catalogue.TreeViewCtl_NodeClick(nœud);
        // An air gap opens a panel that takes the thickness itself, so the cell is not written
        // directly. The panel is closed before returning, so that it is not still open for the
        // next layer.
        if (LameAirRésistance* lame = m_catalogue.lameAir()) {
            lame->fixeÉpaisseur(c.épaisseur);
            lame->finÉpaisseur();
            m_catalogue.fermeLameAir();
            return true;
        }
        m_feuille.fixeTexte(ligne, ColonneU::Épaisseur, c.épaisseur);
        return true;
    }

    // The row must belong to the block, since the calculation starts from the current cell. Called
    // once the layers and parameters are in place.
    void calcule(int ligne)
    {
        clic(ligne, ColonneU::Composant);
        CalculCoefUParoi(m_feuille, m_services);
    }

    // Pose la paroi en ligne `l` ; `l` devient la première ligne libre après elle.
    bool poseParoi(int& l, const Paroi& p)
    {
        // The nature comes first because it creates the block's rows; the name then replaces the
        // nature's text in the type cell.
        choisitNature(l, p.type);
        m_feuille.fixeTexte(l, ColonneU::Paroi, p.nom);
        const int n = int(p.couches.size());
        switch (p.type) {
        case TypeParoi::PlanSurLocalChauffé:
        case TypeParoi::PlafSousLocalChauffé:
            // These natures have neither layers nor a calculation here, so the cursor moves by a
            // fixed step: a block at row 10 puts the next one at row 15.
            l += 5;
            return true;
        case TypeParoi::PlanTPContinue:
        case TypeParoi::PlanTPPériHor:
        case TypeParoi::PlanTPPériVert: {
            // Les paramètres du plancher écrits comme ils se tapent dans la feuille.
            const QString* paramètres[] = {&p.sol.aire, &p.sol.périmètre, &p.sol.épaisseurMur, &p.sol.conductivité};
            // The entry can be refused; m_erreur then holds the reason and the wall is abandoned.
            for (int i = 0; i < 4; ++i)
                if (!ÉcritSaisieCellule(m_feuille, l + 1 + i, ColonneU::Épaisseur, *paramètres[i], &m_erreur))
                    return false;
            // The block's own layer row is l+6. With three layers, two rows are inserted at l+7
            // and the layers fill l+6 to l+8.
            insèreCouches(l + 7, n - 1);
            for (int i = 0; i < n; ++i)
                if (!écritCouche(l + 6 + i, p.couches[i]))
                    return false;
            if (p.type != TypeParoi::PlanTPContinue) {
                // With two layers on l+6 and l+7, the entry resistance is on l+8, the heading on
                // l+9 and the perimeter insulation starts on l+10.
                const int isolation = l + 6 + n + 2; // sous la résistance d'entrée et l'en-tête
                const int m = int(p.sol.isolationPériphérique.size());
                insèreCouches(isolation + 1, m - 1);
                for (int i = 0; i < m; ++i)
                    if (!écritCouche(isolation + i, p.sol.isolationPériphérique[i]))
                        return false;
                // With one perimeter layer on l+10, the dimension goes on l+11.
                m_feuille.fixeTexte(isolation + m, ColonneU::Épaisseur, p.sol.dimensionIsolation);
            }
            calcule(l + 1);
            break;
        }
        default:
            // With four layers, three rows are inserted at l+2 and the layers fill l+1 to l+4,
            // which pushes the entry resistance down to l+5.
            insèreCouches(l + 2, n - 1);
            for (int i = 0; i < n; ++i)
                if (!écritCouche(l + 1 + i, p.couches[i]))
                    return false;
            // The depth is two rows below the last layer: with three layers on l+1 to l+3, it goes
            // on l+5.
            if (p.type == TypeParoi::MurEnt)
                m_feuille.fixeTexte(l + n + 2, ColonneU::Épaisseur, p.profondeur);
            calcule(l + 1);
            break;
        }
        // The result row is looked up because it moves with the number of layers. Adding 3 leaves
        // two rows between it and the next block: an outside wall with four layers has its result
        // on l+6 and the next block on l+9.
        l = LigneRésultatBloc(m_feuille.grille, l) + 3;
        return true;
    }

    // La saisie des fenêtres, ouverte par le modèle sur le bloc posé en `LigneCourante`.
    void saisitBaie()
    {
        // A new form for each window, while m_mémoireSaisie is shared by them all. Its values file
        // is placed in the temporary folder, away from the delivered data.
        SaisieFenêtre saisie(m_portBloc, m_messages, m_mémoireSaisie,
                             m_travail + QStringLiteral("/FenêtreSaisieValeurs.txt"));
        saisie.caractéristiques = false;
        saisie.Form_Load();
        // m_baie is set by poseBaie just before the form is requested; this method must not run
        // outside that call.
        const std::pair<int, QString> textes[] = {
            {SaisieBaie::Vantaux, Vantaux},         {SaisieBaie::Largeur, m_baie->largeur},
            {SaisieBaie::Hauteur, m_baie->hauteur}, {SaisieBaie::Coffre, QStringLiteral("0")},
            {SaisieBaie::Allège, QStringLiteral("0")}, {SaisieBaie::Imposte, QStringLiteral("0")},
            {SaisieBaie::Dormants, LargeurDormants}, {SaisieBaie::Appui, HauteurAppui},
        };
        for (const auto& [indice, texte] : textes)
            saisie.changeSaisie(indice, texte);
        saisie.choisitGenre(m_baie->genre);
        // The form takes the colour as its position in the list, so the text must match an entry
        // exactly; indexOf gives -1 otherwise.
        saisie.couleur = int(CouleursMenuiserie().indexOf(m_baie->couleur));
        // The callback returns nothing, so the outcome reaches poseBaie through this flag.
        m_saisieValidée = saisie.Command1_Click();
    }

    // Choisit, pour la ligne du bloc dont le libellé commence par `libellé`, la ligne
    // `désignation` de la bibliothèque des parties de fenêtre `genre`.
    bool choisitPièce(int début, const QString& libellé, GenrePièce genre, const QString& désignation)
    {
        // Only the start of the label is compared, which allows further text after it in the cell.
        // The search stays within the block, so the same label in another window is not picked.
        int ligne = -1;
        for (int r = début; r <= FinBloc(m_feuille.grille, début) && ligne < 0; ++r)
            if (m_feuille.texte(r, ColonneU::Composant).startsWith(libellé))
                ligne = r;
        // The file name is joined without a separator, so it has to begin with one; its
        // backslashes become slashes for Qt.
        const QString fichier = m_données + NomFichierPièces(genre).replace(u'\\', u'/');
        const QList<QStringList> lignes = LitBibliothèquePièces(fichier, genre);
        // value(0) gives an empty string for an empty row, where a direct index would be invalid.
        const auto trouvée = std::find_if(lignes.begin(), lignes.end(),
                                          [&](const QStringList& l) { return l.value(0) == désignation; });
        // A missing block row and a missing library row give the same message, so check both when
        // it appears.
        if (ligne < 0 || trouvée == lignes.end()) {
            m_erreur = QStringLiteral("Ligne « %1 » introuvable dans « %2 ».").arg(désignation, fichier);
            return false;
        }
        // ChoisitPièce receives no row: the part goes to the block row made current here.
        clic(ligne, ColonneU::RésistanceSuperficielle);
        ChoisitPièce(m_portBloc, m_calculatrice, *trouvée);
        return true;
    }

    // Lays one window and moves l past it. Choosing the nature calls saisitBaie before returning,
    // so the dimensions are already entered when the parts are chosen.
    bool poseBaie(int& l, const Baie& b)
    {
        m_baie = &b;
        // Cleared for each window, otherwise the previous success would hide a form that did not
        // open this time.
        m_saisieValidée = false;
        choisitNature(l, TypeParoi::FenêtrePorte);
        // The pointer is of use only during the call above; clearing it keeps a later callback
        // from reading an old window.
        m_baie = nullptr;
        if (!m_saisieValidée) {
            m_erreur = QStringLiteral("La saisie de « %1 » n'a pas été validée.").arg(b.nom);
            return false;
        }
        // The parts are chosen in turn, and the first failure skips the rest, with m_erreur
        // already filled by choisitPièce.
        if (!choisitPièce(l, QStringLiteral("Coefficient des profils de menuiserie "), GenrePièce::Menuiseries,
                          b.menuiserie)
            || !choisitPièce(l, QStringLiteral("Coefficient surfacique du vitrage (Ug) :"), GenrePièce::Vitrages,
                             b.vitrage)
            || !choisitPièce(l, QStringLiteral("Coefficient linéique du vitrage (psi-g) :"), GenrePièce::WarmEdge,
                             b.intercalaire))
            return false;
        m_feuille.fixeTexte(l, ColonneU::Paroi, b.nom);
        l = LigneRésultatBloc(m_feuille.grille, l) + 3;
        return true;
    }

    QString m_données;
    QString m_travail;
    // Belongs to the caller and must outlive the construction.
    FeuilleU& m_feuille;
    MessagesScriptés m_messages;
    PassagesConstruction m_passages;
    DrapeauxTraitement m_drapeaux;
    // Members are built in declaration order: the services need the messages, passages and flags
    // above, and the ports and catalogue below need the services. Moving one of these lines would
    // pass on a reference to an object not yet built.
    ServicesFeuilleU m_services{m_messages, m_passages, m_drapeaux};
    PortFeuilleUParois m_portFeuille{m_feuille, m_services};
    PortBlocFenêtreParois m_portBloc{m_feuille, m_services};
    CalculatriceExpression m_calculatrice{m_messages};
    MémoireSaisieFenêtre m_mémoireSaisie;
    CatalogueComposants m_catalogue;
    // Points into the list walked by construit, without owning it.
    const Baie* m_baie = nullptr;
    bool m_saisieValidée = false;
    QString m_erreur;
};

} // namespace

// Fills the caller's sheet. The erreur pointer may be null, in which case only the returned false
// tells of the failure.
bool ConstruitBibliothèqueParoisLivrée(const QString& dossierDonnées, FeuilleU& feuille, QString* erreur)
{
    // Declared first, so destroyed last: the construction ends and the environment variable is
    // restored before the folder is deleted.
    QTemporaryDir travail;
    if (!travail.isValid()) {
        if (erreur)
            *erreur = QStringLiteral("Impossible de créer un dossier temporaire.");
        return false;
    }
    // Must come before Construction, whose constructor already loads the catalogue.
    DossierProgrammeTemporaire programme(travail.path());
    Construction construction(dossierDonnées, travail.path(), feuille);
    return construction.construit(erreur);
}

bool ÉcritBibliothèqueParoisLivrée(const QString& dossierDonnées, const QString& chemin, QString* erreur)
{
    FeuilleU feuille;
    // On failure nothing is written, so a file already at chemin stays as it was.
    if (!ConstruitBibliothèqueParoisLivrée(dossierDonnées, feuille, erreur))
        return false;
    const PlaceFenêtre place{100, 0, 11655, 17185};
    return EnregistreFichierGrille(chemin, feuille.grille, place, erreur);
}
