#include "mainwindow/reglages.h"

#include "core/grille.h"
#include "core/messages.h"
#include "core/nombres.h"
#include "core/parametrage.h"
#include "mainwindow/champs_reglages.h"
#include "mainwindow/fichiers_reglages.h"
#include "mainwindow/parametrage_general.h"

#include <algorithm>
#include <array>

namespace {

const QString Titre = QStringLiteral("Vestrane.");

const std::array<QString, 4>& motsÉtanchéité()
{
    static const std::array<QString, 4> mots = {QStringLiteral("Médiocre"), QStringLiteral("Moyenne"),
                                                QStringLiteral("Bonne"), QStringLiteral("Très bonne")};
    return mots;
}

// Les guillemets ne peuvent pas s'écrire dans un fichier de textes entre guillemets :
// ils deviennent des apostrophes, dans la grille comme dans le fichier.
bool remplaceGuillemets(Grille& g)
{
    bool remplacé = false;
    for (int l = 0; l < g.lignes(); ++l)
        for (int c = 0; c < g.colonnes(); ++c) {
            QString t = g.texte(l, c);
            if (t.contains(u'"')) {
                t.replace(u'"', u'\'');
                g.fixeTexte(l, c, t);
                remplacé = true;
            }
        }
    return remplacé;
}

void formateLibellé(Grille& g, int ligne, Couleur fond)
{
    FormatCellule& f = g.format(ligne, 0);
    f.couleurFond = fond;
    f.alignement = AlignementCellule::DroiteCentre;
}

} // namespace

std::span<const LigneDéfaut> LignesDéfauts()
{
    using D = DéfautsParamétrage;
    static const std::array<LigneDéfaut, ValeursDéfaut::Nombre> lignes = {{
        {1, QStringLiteral("Température dans les locaux (°C) "), 5, 30, QStringLiteral("##"), QStringLiteral("20"),
         QStringLiteral("Température :"), QStringLiteral("Valeur mini = 5 et maxi = 30"),
         QStringLiteral("La valeur retenue est de 20°C"), &D::DéfautTempérature},
        {2, QStringLiteral("Pas de pose des tubes (m) "), 0.10, 0.40, QStringLiteral("0.00"), QStringLiteral("0.20"),
         QStringLiteral("Pas de pose des tubes :"), QStringLiteral("Valeur mini = 0.10 et maxi = 0.40"),
         QStringLiteral("La valeur retenue est de 0.20 m"), &D::DéfautPasPose},
        {3, QStringLiteral("Mur extérieur, Tau (0 à 1) "), 0, 1, QStringLiteral("0.00"), QStringLiteral("1.00"),
         QStringLiteral("Coefficient tau pour mur extérieur :"), QStringLiteral("Valeur mini = 0 et maxi = 1"),
         QStringLiteral("La valeur retenue est de 1"), &D::DéfautTauMurExt},
        {4, QStringLiteral("Mur intérieur, Tau (0 à 1) "), 0, 1, QStringLiteral("0.00"), QStringLiteral("0.00"),
         QStringLiteral("Coefficient tau pour mur intérieur :"), QStringLiteral("Valeur mini = 0 et maxi = 1"),
         QStringLiteral("La valeur retenue est de 0"), &D::DéfautTauMurInt},
        {5, QStringLiteral("Plancher, Tau (0 à 1) "), 0, 1, QStringLiteral("0.00"), QStringLiteral("1.00"),
         QStringLiteral("Coefficient tau pour plancher :"), QStringLiteral("Valeur mini = 0 et maxi = 1"),
         QStringLiteral("La valeur retenue est de 1"), &D::DéfautTauPlancher},
        {6, QStringLiteral("Plafond, Tau (0 à 1) "), 0, 1, QStringLiteral("0.00"), QStringLiteral("1.00"),
         QStringLiteral("Coefficient tau pour plafond :"), QStringLiteral("Valeur mini = 0 et maxi = 1"),
         QStringLiteral("La valeur retenue est de 1"), &D::DéfautTauPlafond},
        {7, QStringLiteral("Récupération VMC double flux (%) "), 0, 100, QStringLiteral("##"), QStringLiteral("75"),
         QStringLiteral("Rendement de l'échangeur double flux :"), QStringLiteral("Valeur mini = 0 et maxi = 100"),
         QStringLiteral("La valeur retenue est de 75%"), nullptr},
        {8, QStringLiteral("Étanchéité à l'air des locaux "), 0, 0, QString(), QString(), QString(), QString(),
         QString(), &D::DéfautEtanchéité},
        {9, QStringLiteral("Hauteur sous plafond (m) "), 0.10, 3.00, QStringLiteral("0.00"), QStringLiteral("2.5"),
         QStringLiteral("Hauteur sous plafond :"), QStringLiteral("Valeur mini = 0.10 et maxi = 3.00"),
         QStringLiteral("La valeur retenue est de 2.50 m"), &D::DéfautHauteurPlafond},
        {10, QStringLiteral("Ponts thermiques (%) "), 0, 100, QStringLiteral("0.00"), QStringLiteral("5"),
         QStringLiteral("Pourcentage de Ponts thermiques :"), QStringLiteral("Valeur mini = 0 et maxi = 100"),
         QStringLiteral("La valeur retenue est de 5 %"), &D::DéfautPourcentagePonts},
        {11, QStringLiteral("T surface du sol chauffant (°C) "), 20, 28, QStringLiteral("##"), QStringLiteral("28"),
         QStringLiteral("Température de surface du sol chauffant :"),
         QStringLiteral("Valeur mini = 20°C et maxi = 28°C"), QStringLiteral("La valeur retenue est de 28°C"),
         &D::DéfautTempératureSol},
    }};
    return lignes;
}

const LigneDéfaut* LigneDéfautDe(int ligne)
{
    for (const LigneDéfaut& l : LignesDéfauts())
        if (l.ligne == ligne && l.bornée())
            return &l;
    return nullptr;
}

ValeurDéfautRetenue RetientValeurParDéfaut(const LigneDéfaut& l, const QString& texte)
{
    // Lue comme on la tape ; ce qui n'est pas un nombre n'est pas pris pour 0. La précision
    // du masque n'est pas demandée : le masque l'arrondit.
    ChampNombre champ = *ChampsRéglages::Défaut(l.ligne);
    champ.entier = false;
    champ.décimalesMax = -1;
    const SaisieLue lue = LitSaisie(champ, texte);
    ValeurDéfautRetenue r;
    double v = lue.valeur;
    if (!lue.acceptée() || v < l.mini || v > l.maxi) {
        r.repli = true;
        v = ValeurNumérique(l.repli);
    }
    r.texte = FormatMasque(v, l.masque).replace(u',', u'.');
    return r;
}

QString MotÉtanchéité(const QString& code)
{
    const auto& mots = motsÉtanchéité();
    for (int i = 0; i < int(mots.size()); ++i)
        if (code == QString::number(i))
            return mots[std::size_t(i)];
    return {};
}

std::optional<QString> CodeÉtanchéité(const QString& mot)
{
    const auto& mots = motsÉtanchéité();
    for (int i = 0; i < int(mots.size()); ++i)
        if (mot == mots[std::size_t(i)])
            return QString::number(i);
    return std::nullopt;
}

QString MotÉtanchéitéSuivant(const QString& mot)
{
    const auto code = CodeÉtanchéité(mot);
    if (!code)
        return mot;
    return motsÉtanchéité()[std::size_t((code->toInt() + 1) % 4)];
}

void RangeLocaux(Grille& locaux)
{
    // En une passe : un fichier aux nombreuses lignes blanches se range en un temps
    // proportionnel à sa taille.
    QList<bool> blanches(locaux.lignes(), false);
    for (int l = 1; l < locaux.lignes(); ++l)
        blanches[l] = locaux.texte(l, 0).trimmed().isEmpty();
    locaux.retireLignes(blanches);
    if (locaux.lignes() < 1)
        locaux.fixeLignes(1);
    locaux.trie(TriGrille::GénériqueCroissant, 1, locaux.lignes() - 1, 0, 0);
    locaux.ajouteLigne(QString());
}

bool RemplitLocaux(Grille& locaux, const QStringList& textes)
{
    locaux.videTextes();
    const int paires = int((textes.size() + 1) / 2);
    if (locaux.lignes() < paires)
        locaux.fixeLignes(paires);
    for (int i = 0; i < textes.size(); ++i) {
        QString t = textes.at(i);
        // Une température écrite « 19,5 » à la main se garde « 19.5 » : le dialogue des
        // pièces la prend telle quelle.
        if (i >= 2 && i % 2 == 1 && EstNombre(SaisieNormalisée(t)))
            t = SaisieNormalisée(t);
        locaux.fixeTexte(i / 2, i % 2, t);
    }
    if (textes.size() < 2) {
        locaux.fixeTexte(0, 0, QStringLiteral("Désignation"));
        locaux.fixeTexte(0, 1, QStringLiteral("°C"));
    }
    return textes.size() % 2 == 0 && !textes.isEmpty();
}

void InitialiseParamétrage(Paramétrage& p, ParamétrageGénéral& général, Messages& messages)
{
    // Liste des locaux : les paires de textes depuis la ligne d'en-tête.
    Grille& locaux = p.FeuilleLocaux;
    const auto textes = général.litLocaux();
    if (!textes)
        SignaleFichierAbsent(messages, FichiersRéglages::LocauxListe);
    else if (!RemplitLocaux(locaux, *textes))
        SignaleFichierIncomplet(messages, FichiersRéglages::LocauxListe);
    RangeLocaux(locaux);

    // Valeurs par défaut : les libellés, puis les valeurs du fichier telles quelles.
    Grille& défauts = p.FeuilleValeursParDéfaut;
    défauts.fixeLignes(ValeursDéfaut::LignesGrille);
    for (const LigneDéfaut& l : LignesDéfauts()) {
        défauts.fixeTexte(l.ligne, 0, l.libellé);
        formateLibellé(défauts, l.ligne, Couleurs::SystèmeInfoBulle);
    }
    const QStringList valeurs = général.litValeurs().value_or(QStringList());
    for (int i = 0; i < valeurs.size() && i + 1 < défauts.lignes(); ++i) {
        const int ligne = i + 1;
        QString v = valeurs[i];
        if (ligne == ValeursDéfaut::LigneÉtanchéité && !MotÉtanchéité(v).isEmpty())
            v = MotÉtanchéité(v);
        défauts.fixeTexte(ligne, 1, v);
    }
}

void PrépareAffichageParamétrage(Paramétrage& p)
{
    RangeLocaux(p.FeuilleLocaux);
}

void ChangeÉtanchéité(Paramétrage& p)
{
    Grille& g = p.FeuilleValeursParDéfaut;
    const int l = ValeursDéfaut::LigneÉtanchéité;
    g.fixeTexte(l, 1, MotÉtanchéitéSuivant(g.texte(l, 1)));
}

void EntréeLocaux(Grille& locaux, int ligne)
{
    if (ligne == locaux.lignes() - 1)
        locaux.ajouteLigne(QString());
}

bool MêmesTextes(const Grille& a, const Grille& b)
{
    const auto texte = [](const Grille& g, int l, int c) {
        return l < g.lignes() && c < g.colonnes() ? g.texte(l, c) : QString();
    };
    const int lignes = std::max(a.lignes(), b.lignes()), colonnes = std::max(a.colonnes(), b.colonnes());
    for (int l = 0; l < lignes; ++l)
        for (int c = 0; c < colonnes; ++c)
            if (texte(a, l, c) != texte(b, l, c))
                return false;
    return true;
}

namespace {

QString TexteValeur(const Paramétrage& p, int ligne)
{
    const Grille& g = p.FeuilleValeursParDéfaut;
    return ligne < g.lignes() ? g.texte(ligne, 1) : QString();
}

// Ce que la personne a changé depuis l'ouverture de la fenêtre : les lignes des valeurs
// par défaut dont le texte n'est plus le même (leur texte du fichier reste à prendre après
// la validation), la liste des locaux.
ChangementsParamétrage ChangementsDepuis(const Paramétrage& àLOuverture, const Paramétrage& p)
{
    ChangementsParamétrage c;
    for (const LigneDéfaut& l : LignesDéfauts())
        if (TexteValeur(àLOuverture, l.ligne) != TexteValeur(p, l.ligne))
            c.valeurs[l.ligne] = QString();
    c.locaux = !MêmesTextes(àLOuverture.FeuilleLocaux, p.FeuilleLocaux);
    return c;
}

// Les valeurs par défaut de l'étude contrôlées et mises en forme ; un message par valeur hors
// bornes, dans l'ordre des lignes. Les guillemets de la liste des locaux remplacés.
void ValideValeursÉtude(Paramétrage& p, Messages& messages)
{
    if (remplaceGuillemets(p.FeuilleLocaux))
        messages.information(QStringLiteral("Les guillemets ne peuvent pas être enregistrés dans la liste de locaux :\n"
                                            "ils sont remplacés par des apostrophes."),
                             IcôneMessage::Information, Titre);
    Grille& g = p.FeuilleValeursParDéfaut;
    for (const LigneDéfaut& l : LignesDéfauts()) {
        if (!l.bornée()) {
            if (const auto code = CodeÉtanchéité(g.texte(l.ligne, 1)))
                p.défauts.*l.variable = *code;
            continue;
        }
        // Une valeur tapée a déjà passé ses bornes et la précision du masque à sa saisie :
        // seule une valeur venue d'un fichier ou d'un dessin peut encore être refusée ou
        // arrondie ici.
        const ValeurDéfautRetenue retenue = RetientValeurParDéfaut(l, g.texte(l.ligne, 1));
        if (retenue.repli)
            messages.information(l.libelléMessage + u'\n' + l.ligneBornes + u'\n' + l.ligneRepli,
                                 IcôneMessage::Critique, Titre);
        g.fixeTexte(l.ligne, 1, retenue.texte);
        if (l.variable)
            p.défauts.*l.variable = retenue.texte;
    }
}

} // namespace

QString TexteFichierValeur(const Paramétrage& p, const LigneDéfaut& l)
{
    return l.bornée() ? TexteValeur(p, l.ligne) : p.défauts.*l.variable;
}

bool ValideEtÉcritParamétrage(Paramétrage& p, const Paramétrage& àLOuverture, ParamétrageGénéral& général,
                              Messages& messages)
{
    ChangementsParamétrage& enAttente = général.enAttente;
    ChangementsParamétrage changés = ChangementsDepuis(àLOuverture, p);
    ValideValeursÉtude(p, messages);
    // Ce que la validation garde des lignes changées va au paramétrage général ; un
    // changement plus récent d'une ligne remplace celui qui attendait.
    for (const LigneDéfaut& l : LignesDéfauts())
        if (changés.valeurs.contains(l.ligne))
            enAttente.valeurs[l.ligne] = TexteFichierValeur(p, l);
    enAttente.locaux = enAttente.locaux || changés.locaux;
    return ÉcritParamétrageGénéral(p, général, messages);
}

namespace {

// Ce qu'il en est pour la personne d'un paramétrage général qui n'a pas pu être écrit, à
// son « Valider », et la question de la fermeture du programme.
const QString ParamétrageGardéPourPlusTard = QStringLiteral(
    "Les valeurs changées servent à ce dessin, mais le paramétrage général ne les a pas reçues : il les recevra "
    "au prochain « Valider » du paramétrage ou à la fermeture du programme.");
const QString FermerSansParamétrage = QStringLiteral(
    "Les valeurs changées du paramétrage ne sont pas dans le paramétrage général ; fermé maintenant, le "
    "programme les perdra.\n\nFermer quand même le programme ?");

} // namespace

bool ÉcritParamétrageGénéral(Paramétrage& p, ParamétrageGénéral& général, Messages& messages)
{
    const QStringList échecs = général.écrit(p, messages);
    if (échecs.isEmpty())
        return true;
    messages.information(échecs.join(u'\n') + u'\n' + ParamétrageGardéPourPlusTard, IcôneMessage::Critique, Titre);
    return false;
}

bool ÉcritParamétrageGénéralÀLaFermeture(Paramétrage& p, ParamétrageGénéral& général, Messages& messages)
{
    const QStringList échecs = général.écrit(p, messages);
    if (échecs.isEmpty())
        return true;
    return messages.affiche(échecs.join(u'\n') + u'\n' + FermerSansParamétrage, BoutonsMessage::OuiNon,
                            IcôneMessage::Exclamation, Titre)
        == RéponseMessage::Oui;
}

void ChargeValeursParDéfaut(Paramétrage& p, const QStringList& valeurs, double couleurLibellés)
{
    Grille& g = p.FeuilleValeursParDéfaut;
    // Toutes les valeurs sont celles du paramétrage général : aucune n'est d'un dessin.
    p.valeurDuDessin = {};
    const Couleur fond = CouleurOuDéfaut(couleurLibellés, Couleur(ValeursCommunes::InterfaceParDéfaut));
    int r = 1;
    formateLibellé(g, r, fond);
    for (const LigneDéfaut& l : LignesDéfauts()) {
        const QString valeur = l.ligne - 1 < valeurs.size() ? valeurs[l.ligne - 1] : QString();
        g.fixeTexte(r, 0, l.libellé);
        g.fixeTexte(r, 1, l.ligne == ValeursDéfaut::LigneÉtanchéité ? MotÉtanchéité(valeur) : valeur);
        if (l.variable)
            p.défauts.*l.variable = valeur;
        if (l.ligne == ValeursDéfaut::Nombre)
            break;
        ++r;
        if (g.lignes() == r)
            g.fixeLignes(r + 1);
        formateLibellé(g, r, fond);
    }
}

double DistanceInstallation(const Paramétrage& p, int i)
{
    if (i < 0 || i >= int(p.distances.size()))
        return 0;
    return ValeurNumérique(p.distances[std::size_t(i)]);
}

std::optional<ChampNombre> ChampCelluleParamétrage(const Paramétrage& p, const Grille& g, int ligne, int colonne)
{
    if (&g == &p.FeuilleValeursParDéfaut && colonne == 1)
        return ChampsRéglages::Défaut(ligne);
    if (&g == &p.FeuilleLocaux && colonne == 1 && ligne >= 1)
        return ChampsRéglages::TempératureLocal();
    return std::nullopt;
}

void FrappeCelluleParamétrage(Paramétrage& p, Grille& g, int ligne, int colonne, const QString& texte)
{
    if (ligne < 0 || ligne >= g.lignes() || colonne < 0 || colonne >= g.colonnes())
        return;
    const std::optional<ChampNombre> champ = ChampCelluleParamétrage(p, g, ligne, colonne);
    if (!champ) {
        g.fixeTexte(ligne, colonne, texte);
        return;
    }
    const SaisieLue lue = LitSaisie(*champ, texte);
    if (lue.acceptée())
        g.fixeTexte(ligne, colonne, lue.texte);
}

bool TermineCelluleParamétrage(Paramétrage& p, Grille& g, int ligne, int colonne, const QString& avant,
                               const QString& texte, Messages& messages)
{
    if (ligne < 0 || ligne >= g.lignes() || colonne < 0 || colonne >= g.colonnes())
        return true;
    const std::optional<ChampNombre> champ = ChampCelluleParamétrage(p, g, ligne, colonne);
    if (!champ) {
        g.fixeTexte(ligne, colonne, texte);
        return true;
    }
    const SaisieLue lue = LitSaisie(*champ, texte);
    if (!lue.acceptée()) {
        g.fixeTexte(ligne, colonne, avant);
        messages.information(lue.refus, IcôneMessage::Exclamation, Titre);
        return false;
    }
    // Une valeur par défaut acceptée se montre aussitôt telle que « Valider » la garde,
    // écrite par le masque de sa ligne (« 2.6 » se montre « 2.60 ») ; une température de
    // la liste des locaux se garde telle qu'elle est tapée, écrite avec le point.
    const LigneDéfaut* l = &g == &p.FeuilleValeursParDéfaut ? LigneDéfautDe(ligne) : nullptr;
    g.fixeTexte(ligne, colonne, l ? RetientValeurParDéfaut(*l, lue.texte).texte : lue.texte);
    return true;
}
