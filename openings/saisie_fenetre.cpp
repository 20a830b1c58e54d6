/*
 * Runs the window entry form: it loads the last inputs from a shared file, recalculates after each
 * change, and on validation writes the results into the current block of the sheet. Validation
 * follows a strict order: check, fill the complete block, remove the rows of absent parts,
 * recalculate, save the inputs, name the block, then apply the characteristics of the last
 * computed window if asked. Fixed row offsets serve until the removal; after it, rows are found by
 * their labels. The two full-panel boxes write their label to the sheet at once, before
 * validation.
 */
#include "openings/saisie_fenetre.h"

#include "core/fichier_texte.h"
#include "core/fichiers.h"
#include "core/messages.h"
#include "core/nombres.h"
#include "core/question_fusion.h"
#include "openings/port_bloc_fenetre.h"
#include "openings/valeurs_saisie_fenetre.h"


namespace {

const QString Titre = QStringLiteral("Vestrane.");
const QString SansGenre = QStringLiteral("Vous devez préciser s'il s'agit d'une baie avec ou sans seuil.");
const QString CalculFaux = QStringLiteral("Les dimensions de la baie ne permettent pas le calcul (« Faux »).\n"
                                          "Corrigez-les avant de valider.");

// Lignes relatives du bloc.
enum : int {
    // Offsets from the first row of the block, true only while it still has all its rows. Once
    // retireLignes has run, those below the removed rows no longer hold.
    LigneMenuiserie = 1,
    LigneUg = 2,
    LigneVitrage = 3,
    LignePsiG = 4,
    LigneJoint = 5,
    LigneImposte = 7,
    LigneJointImposte = 9,
    LigneAllège = 11,
    LigneJointAllège = 13,
    LigneCoffre = 16,
    DernièreLigne = 17,
};

QString sansVirgule(QString t)
{
    return t.replace(u',', u'.');
}

} // namespace

double FacteurCouleurMenuiserie(int rang)
{
    // A rank outside the list, including the −1 of no choice, gives 0 instead of reading past the
    // end.
    const QStringList couleurs = CouleursMenuiserie();
    return rang >= 0 && rang < couleurs.size() ? ValeurNumérique(CoefficientCouleurMenuiserie(couleurs[rang])) : 0;
}

SaisieFenêtre::SaisieFenêtre(PortBlocFenêtre& bloc, Messages& messages, MémoireSaisieFenêtre& mém,
                             QString cheminValeurs, QString cheminTampon)
    : mémoire(mém), m_bloc(bloc), m_messages(messages), m_valeurs(FichierSaisieFenêtre(cheminValeurs)),
      m_cheminTampon(std::move(cheminTampon))
{
}

QString SaisieFenêtre::libelléAllège(bool pleine)
{
    return pleine ? QStringLiteral("Surface pleine en allège (m²) : ") : QStringLiteral("Surface vitrée en allège (m²) : ");
}

QString SaisieFenêtre::libelléImposte(bool pleine)
{
    return pleine ? QStringLiteral("Surface pleine en imposte (m²) : ") : QStringLiteral("Surface vitrée en imposte (m²) : ");
}

QString SaisieFenêtre::libelléVantaux() const
{
    return ValeurNumérique(entrées.textes[SaisieBaie::Vantaux]) > 1 ? QStringLiteral("Nombre de vantaux :")
                                                                   : QStringLiteral("Nombre de vantail :");
}

QString SaisieFenêtre::libelléSurfaceVitrée() const
{
    return ValeurNumérique(entrées.textes[SaisieBaie::Vantaux]) > 1 ? QStringLiteral("Surface vitrée en vantaux (m²) :")
                                                                   : QStringLiteral("Surface vitrée en vantail (m²) :");
}

QString SaisieFenêtre::libelléJointVitrage() const
{
    return ValeurNumérique(entrées.textes[SaisieBaie::Vantaux]) > 1
        ? QStringLiteral("Longueur de joint vitrage en vantaux (m) :")
        : QStringLiteral("Longueur de joint vitrage en vantail (m) :");
}

void SaisieFenêtre::litValeurs()
{
    // Un fichier qui ne se lit pas donne la saisie d'un fichier vide ; « Valider » le dira
    // sans le remplacer.
    EnregistrementsPartagés lus;
    if (!m_valeurs.lit(&lus))
        lus.clear();
    const ValeursSaisieFenêtre v = ValeursDesEnregistrements(lus);
    // The texts are set before the two boxes, because each click handler runs Calcul on them.
    entrées.textes = v.textes;
    couleur = v.couleur;
    // The handler is called only on a real change, since it also writes a label into the sheet.
    if (v.allègePleine != entrées.allègePleine)
        Check1_Click(v.allègePleine);
    if (v.impostePleine != entrées.impostePleine)
        Check2_Click(v.impostePleine);
}

void SaisieFenêtre::Form_Load()
{
    // The genre is not restored from the file: it must be chosen at each opening, and
    // Command1_Click refuses to go on without it.
    entrées.genre = GenreBaie::Aucun;
    litValeurs();
    // Emptied so that the Calcul below takes the fresh proposal, even if a box handler has already
    // filled it during loading.
    ouvrant.clear();
    Calcul();
}

void SaisieFenêtre::Calcul()
{
    résultats = CalculBaie(entrées);
    // A surface already present is kept, which protects the value given through valideOuvrant. An
    // empty one takes the proposal, unless the calculation is « Faux ».
    if (ouvrant.isEmpty() && !résultats.faux)
        ouvrant = résultats.ouvrant;
}

void SaisieFenêtre::changeSaisie(int indice, const QString& texte)
{
    if (indice < 0 || indice >= SaisieBaie::Nombre)
        return;
    entrées.textes[std::size_t(indice)] = texte;
    // A changed dimension makes the earlier surface obsolete, even one typed by hand; emptying it
    // lets Calcul propose another.
    ouvrant.clear();
    Calcul();
}

void SaisieFenêtre::Check1_Click(bool pleine)
{
    entrées.allègePleine = pleine;
    // The label goes into the sheet immediately, at an offset that assumes the block still has all
    // its rows.
    m_bloc.fixeTexte(m_bloc.ligneCourante() + LigneAllège, ColonneBloc::Libellé, libelléAllège(pleine));
    Calcul();
}

void SaisieFenêtre::Check2_Click(bool pleine)
{
    entrées.impostePleine = pleine;
    m_bloc.fixeTexte(m_bloc.ligneCourante() + LigneImposte, ColonneBloc::Libellé, libelléImposte(pleine));
    Calcul();
}

void SaisieFenêtre::Check3_Click(bool ouvrante)
{
    entrées.imposteOuvrante = ouvrante;
    Calcul();
}

void SaisieFenêtre::choisitGenre(GenreBaie genre)
{
    entrées.genre = genre;
    Calcul();
}

void SaisieFenêtre::Text1_Click(int indice)
{
    mémoire.indexTexteCliqué = indice;
    Calcul();
}

void SaisieFenêtre::valideOuvrant(const QString& valeur)
{
    // A text without a number becomes « 0.00 ». That is not empty, so Calcul keeps it instead of
    // going back to the proposal.
    ouvrant = FormatMasque(ValeurSaisie(valeur), QStringLiteral("###0.00"));
}

QString SaisieFenêtre::LibelléHorsTout() const
{
    return QStringLiteral("Surface de menuiserie (m²), (hors tout : L ") + entrées.textes[SaisieBaie::Largeur]
        + QStringLiteral(" x H ") + entrées.textes[SaisieBaie::Hauteur] + QStringLiteral(") :");
}

// The height named is the one below the coffre: H = 2.25 with a coffre of 0.25 gives 2. The coffre
// mention comes from `résultats`, so Calcul must have run on the current inputs.
QString SaisieFenêtre::Désignation() const
{
    const double hauteur = ValeurBaie(entrées.textes[SaisieBaie::Hauteur]) - ValeurBaie(entrées.textes[SaisieBaie::Coffre]);
    QString d = entrées.genre == GenreBaie::Fenêtre ? QStringLiteral("FE. ") : QStringLiteral("PF. ");
    d += entrées.textes[SaisieBaie::Largeur] + QStringLiteral(" x") + NombreEnTexteStr(hauteur);
    if (ValeurBaie(résultats.textes[CalculéBaie::Coffre]) != 0)
        d += QStringLiteral(" et coffre VR");
    return d;
}

// Seven fields in a fixed order, separated by « $ ». A fenêtre of 2 vantaux with a full allège of
// 0.5 and zeros elsewhere gives « Vrai$2$0$0.5$0$1$0 ». The texts go in as they stand, so the
// commas must have been replaced beforehand.
QString SaisieFenêtre::DimensionsBaie() const
{
    const QString s = QStringLiteral("$");
    return (entrées.genre == GenreBaie::Fenêtre ? QStringLiteral("Vrai") : QStringLiteral("Faux")) + s
        + entrées.textes[SaisieBaie::Vantaux] + s + entrées.textes[SaisieBaie::Coffre] + s
        + entrées.textes[SaisieBaie::Allège] + s + entrées.textes[SaisieBaie::Imposte] + s
        + (entrées.allègePleine ? u'1' : u'0') + s + (entrées.impostePleine ? u'1' : u'0');
}

void SaisieFenêtre::écritValeurs()
{
    const ValeursSaisieFenêtre v{entrées.textes, entrées.allègePleine, entrées.impostePleine, couleur};
    // The enregistrements go through the shared file, and a conflict with another program is put
    // to the user as a question. A failure is only reported: the sheet has already been written by
    // then and stays so.
    const FichierPartagé::Issue issue = m_valeurs.enregistre(
        EnregistrementsSaisieFenêtre(v), QuestionConflitParMessages(m_messages, MotsConflitSaisieFenêtre()));
    if (!issue.réussi)
        m_messages.affiche(QStringLiteral("La saisie de la fenêtre n'a pas pu être gardée.\n") + issue.erreur,
                           BoutonsMessage::Ok, IcôneMessage::Critique, Titre);
}

// Returns false when the genre is missing or the calculation is « Faux ». Both checks come before
// the first write, so a refusal leaves the sheet as it was; the inputs may already have had their
// commas replaced.
bool SaisieFenêtre::Command1_Click()
{
    if (entrées.genre == GenreBaie::Aucun) {
        m_messages.affiche(SansGenre, BoutonsMessage::Ok, IcôneMessage::Information, Titre);
        return false;
    }
    // Les saisies gardent le point décimal : la désignation, le libellé hors tout et
    // `DimensionsBaie` se relisent ailleurs.
    for (QString& t : entrées.textes)
        t = sansVirgule(t);
    // Recalculates on the converted texts, so that the check below and everything written
    // afterwards come from the same inputs.
    Calcul();
    if (résultats.faux) {
        m_messages.affiche(CalculFaux, BoutonsMessage::Ok, IcôneMessage::Critique, Titre);
        return false;
    }
    // Without a chosen colour, the factor already held in `mémoire` is used for the block.
    if (couleur >= 0)
        mémoire.facteurCouleur = FacteurCouleurMenuiserie(couleur);
    // Read once and kept: the rows removed later all lie below R, so it still designates the first
    // row of the block.
    const int R = m_bloc.ligneCourante();
    using namespace CalculéBaie;
    const auto& r = résultats.textes;
    m_bloc.fixeTexte(R, ColonneBloc::Absorption, FormatMasque(mémoire.facteurCouleur, QStringLiteral("0.00")));
    m_bloc.fixeTexte(R + LigneMenuiserie, ColonneBloc::Libellé, LibelléHorsTout());
    const std::pair<int, int> valeurs[] = {
        {LigneMenuiserie, Menuiserie}, {LigneVitrage, VitréeVantaux}, {LigneJoint, JointVantaux},
        {LigneImposte, Imposte},       {LigneJointImposte, JointImposte}, {LigneAllège, Allège},
        {LigneJointAllège, JointAllège}, {LigneCoffre, Coffre},
    };
    // The results of an absent imposte or allège are empty texts, which clears the cells of rows
    // about to be removed.
    for (const auto& [ligne, calculé] : valeurs)
        m_bloc.fixeTexte(R + ligne, ColonneBloc::Valeur, r[std::size_t(calculé)]);
    m_bloc.fixeTexte(R + LigneUg, ColonneBloc::Cachée, r[LargeurVitrée]);
    m_bloc.fixeTexte(R + LigneVitrage, ColonneBloc::Cachée, r[HauteurVitrée]);
    m_bloc.fixeTexte(R + LignePsiG, ColonneBloc::Cachée, FormatMasque(ValeurBaie(ouvrant), QStringLiteral("##0.00")));
    m_bloc.fixeTexte(R + LigneJoint, ColonneBloc::Cachée, DimensionsBaie());

    m_bloc.fixeDessin(false);
    // The removals go from bottom to top so that the offsets still to be used stay true. Taking
    // out the four imposte rows first would bring the allège from R + 10 up to R + 6, and the next
    // call would remove the wrong rows. A surface displayed as 0.000 counts as absent, like an
    // empty text.
    if (ValeurBaie(r[Coffre]) == 0)
        m_bloc.retireLignes(R + 15, 2);
    if (ValeurBaie(r[Allège]) == 0)
        m_bloc.retireLignes(R + 10, 4);
    if (ValeurBaie(r[Imposte]) == 0)
        m_bloc.retireLignes(R + 6, 4);
    m_bloc.fixeDessin(true);
    // Comes after the removals, so that the calculation sees the block in its final shape.
    m_bloc.recalculeBloc(R);
    écritValeurs();
    m_bloc.fixeTexte(R, ColonneBloc::Nom, Désignation());
    if (caractéristiques)
        appliqueTampon(R);
    return true;
}

// Les caractéristiques de la dernière fenêtre calculée (le tampon des menuiseries) passent
// au nouveau bloc : les sept cellules de la première ligne, puis chaque coefficient à la
// ligne dont le libellé l'appelle. Un tampon absent ne change rien.
void SaisieFenêtre::appliqueTampon(int R)
{
    QString contenu;
    if (m_cheminTampon.isEmpty() || !LitFichierTexte(m_cheminTampon, &contenu))
        return;
    LectureSéquentielle lecture(contenu);
    ÉlémentLu e;
    // The first seven elements are taken by position, for columns 3 to 9 in that order. They must
    // all be consumed before the keyed elements can be read.
    for (int c = 3; c <= ColonneBloc::Valeur; ++c) {
        if (!lecture.élément(&e))
            return;
        m_bloc.fixeTexte(R, c, e.texte);
    }
    // Clé du tampon → début du libellé de sa ligne et colonne de la valeur.
    const struct {
        // Two keys may share a label: VitrageCoef and TL go to the same row, in columns 9 and 13.
        const char16_t* clé;
        const char16_t* libellé;
        int colonne;
    } places[] = {
        {u"VitrageCoef", u"Coefficient surfacique du vitrage", ColonneBloc::Valeur},
        {u"TL", u"Coefficient surfacique du vitrage", ColonneBloc::Transmission},
        {u"VitrageCoef1", u"Coefficient linéique du vitrage", ColonneBloc::Valeur},
        {u"PanneauCoef", u"Coefficient surfacique de l'imposte", ColonneBloc::Valeur},
        {u"PanneauLin", u"Coefficient linéique de l'imposte", ColonneBloc::Valeur},
        {u"AllègeCoef", u"Coefficient surfacique de l'allège", ColonneBloc::Valeur},
        {u"AllègeLin", u"Coefficient linéique de l'allège", ColonneBloc::Valeur},
        {u"Coffre", u"Coefficient surfacique du coffre", ColonneBloc::Valeur},
        {u"VoletR", u"Résistance additionnelle volets", ColonneBloc::Valeur},
    };
    while (lecture.élément(&e)) {
        // An element reads as key, semicolon, value: « TL;0.7 » gives the key TL and the text 0.7.
        // The cut is at the first semicolon, and an element without one is skipped.
        const qsizetype point = e.texte.indexOf(u';');
        if (point < 0)
            continue;
        const QString clé = e.texte.left(point);
        for (const auto& p : places) {
            // The whole key must match, so VitrageCoef1 is not taken for VitrageCoef. Unknown keys
            // are passed over without effect.
            if (clé != QString::fromUtf16(p.clé))
                continue;
            // The row is searched by the start of its label because its offset depends on which
            // parts were removed. Only the first match receives the value.
            for (int l = R + 2; l <= R + DernièreLigne; ++l)
                if (m_bloc.texte(l, ColonneBloc::Libellé).startsWith(QString::fromUtf16(p.libellé))) {
                    m_bloc.fixeTexte(l, p.colonne, e.texte.mid(point + 1));
                    break;
                }
        }
    }
    // The recalculation made in Command1_Click came before these coefficients were written, so the
    // block needs another one.
    m_bloc.recalculeBloc(R);
}
