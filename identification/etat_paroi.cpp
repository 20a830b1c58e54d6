#include "identification/etat_paroi.h"

#include "core/enregistrement_paroi.h"
#include "core/enregistrements.h"
#include "core/genres_objets.h"
#include "core/grille.h"
#include "core/liste_choix.h"
#include "core/messages.h"
#include "core/nombres.h"
#include "core/plan_model.h"
#include "core/saisie_nombre.h"
#include "heatloss/champs_paroi.h"
#include "heatloss/etude_deperditions.h"
#include "heatloss/listes_parois_projet.h"
#include "heatloss/recueil_parois.h"

#include <QHash>

#include <cmath>
#include <utility>

namespace {

// Une valeur écrite dans une partie ne peut pas tenir de « £ » : il décalerait les champs.
QString sansSéparateur(QString t)
{
    return t.remove(SéparateurParties);
}

QString hauteurÉcrite(const QString& texte)
{
    return FormatMasque(ValeurSaisie(texte), QStringLiteral("#0.00")).replace(u',', u'.');
}

bool blanc(const QString& t)
{
    return t.trimmed().isEmpty();
}

// Le Tau qu'implique la nature d'un type de paroi : 1.00 pour un mur extérieur, qui perd
// vers l'extérieur, 0.00 pour un mur intérieur entre pièces chauffées ; rien pour une autre
// nature.
QString TauDeLaNature(const QString& nature)
{
    if (nature == NaturesParoi::MurExtérieur)
        return QStringLiteral("1.00");
    if (nature == NaturesParoi::MurIntérieur)
        return QStringLiteral("0.00");
    return {};
}

// Le genre d'un mur de la nature donnée (« Mur Int. » : mur intérieur, sinon mur
// extérieur), et l'autre genre.
std::pair<QString, QString> GenresDeLaNature(const QString& nature)
{
    const QString intérieur = QStringLiteral("mur intérieur"), extérieur = QStringLiteral("mur extérieur");
    return nature == NaturesParoi::MurIntérieur ? std::pair{intérieur, extérieur} : std::pair{extérieur, intérieur};
}

} // namespace

namespace TextesParoi {

QString Légende(const QString& longueur)
{
    return QStringLiteral("Identification de la paroi (Longueur = ") + longueur + QStringLiteral(" m) :");
}

QString LégendeInitiale()
{
    return QStringLiteral("Identification de la paroi :");
}

QString AideEnBasPage()
{
    return QStringLiteral(
        "Dans la liste déroulante, sélection du type de la paroi en cours de dessin.\r\n"
        "Dans les fenêtres \"Hauteurs sous plafond\", entrer les hauteurs correspondantes;\r\n"
        "Dans la fenêtre \"Coefficient Tau\", entrer le coefficient correspondant à la paroi en cours de dessin ou "
        "sélectionner le dans la feuille de choix accessible par le bouton \"Choix\".\r\n"
        "La bibliothèque générale est accessible pour ajouter une paroi par le bouton correspondant.\r\n"
        "Dans le tableau des baies, un clic gauche sur la ligne d'un type (ou Espace, ou +) ajoute une baie de ce "
        "type à la partie de paroi en cours de dessin, un clic droit (ou -) en retire une.\r\n"
        "Si la paroi comporte plusieurs parties différentes, à la verticales de la même longueur au sol, le bouton "
        "d'ajout et de retrait de partie, en haut à gauche de la feuille, permet d'ajouter, ou d'oter, une feuille "
        "pour la saisie nécessaire.");
}

QString AideBaies()
{
    return QStringLiteral("Un clic gauche sur la ligne d'un type de baie, ou la touche Espace ou +, ajoute une baie "
                          "de ce type à la paroi ou à la partie de paroi en cours de dessin ;\r\n"
                          "un clic droit, ou la touche -, en retire une. Le nombre ne se tape pas.");
}

QString RefusNombreBaiesTapé()
{
    return QStringLiteral("Baie(s) incluse(s) : le nombre de baies d'un type ne se tape pas.\r\nUn clic gauche sur "
                          "la ligne de la baie, ou la touche Espace ou +, en ajoute une à la partie de paroi ; un clic "
                          "droit, ou la touche -, en retire une.");
}

QString AideHauteur(int boîte)
{
    switch (boîte) {
    case 0: return QStringLiteral("Entrer la hauteur de la paroi à son extrémité d'origine.");
    case 1: return QStringLiteral("Entrer la hauteur moyenne de la paroi ou de la longueur de paroi considérée.");
    default: return QStringLiteral("Entrer la hauteur de la paroi à son extrémité de fin ou à la longueur considérée.");
    }
}

QString AideTau()
{
    return QStringLiteral("Entrer le coefficient Tau de la paroi ou cliquer sur Choix pour le sélectionner.");
}

QString LégendeOnglet(int i, int nombre)
{
    const QString début = i == 0 && nombre > 4 ? QStringLiteral("    Partie ") : QStringLiteral("Partie ");
    return début + QString::number(i + 1);
}

QString AucunTypeDuGenre(const QString& nature)
{
    const auto [genre, autre] = GenresDeLaNature(nature);
    return QStringLiteral("Le projet n'a aucun type de %1 (« %2 ») : ce %1 reste sans type, sa perte n'est pas "
                          "comptée, tant qu'aucun type n'est choisi dans la liste (un type de %3 en ferait un %3).\r\n"
                          "Pour ajouter un type de %1 au projet : bouton « Bibliothèque générale », clic droit avec la "
                          "touche Majuscule sur le nom d'une paroi « %2 » (son fond devient rouge), puis « OK » ; il "
                          "est alors choisi ici.")
        .arg(genre, nature, autre);
}

QString ListeSansTypeDuGenre(const QString& nature)
{
    const QString genre = GenresDeLaNature(nature).first;
    return QStringLiteral("Aucun type de %1 (« %2 ») dans le projet : voir l'aide en bas.").arg(genre, nature);
}

QString GenreChangé(const QString& nature, const QString& type, const QString& tau)
{
    const auto [genre, autre] = GenresDeLaNature(nature);
    return QStringLiteral("Ce trait est maintenant un %1 : sa première partie prend le type « %2 » et le Tau %3. Un "
                          "autre type se choisit dans la liste (un type de %4 en referait un %4).")
        .arg(genre, type, tau, autre);
}

QString GenreÀLaValidation(const QString& nature, const QString& type, const QString& tau)
{
    const auto [genre, autre] = GenresDeLaNature(nature);
    return QStringLiteral("« %1 » est un type de %2 (« %3 ») : à la validation, ce trait devient un %2, et son Tau est "
                          "maintenant %4. Entre deux pièces identifiées, il ne compte que pour la plus chaude des "
                          "deux, vers l'autre : par son Tau s'il est entre 0 et 1, sinon (0 ou 1) par l'écart de leurs "
                          "températures ; le long d'une seule pièce, il perd vers l'extérieur selon son Tau. Un type "
                          "de %5 le laisserait %5.")
        .arg(type, genre, nature, tau, autre);
}

QString TypeGardé(const QString& type)
{
    return QStringLiteral("Le type « %1 » n'est plus dans la bibliothèque du projet : cette partie de mur le garde, et "
                          "sa perte le compte toujours, tant qu'un autre type n'est pas choisi dans la liste.")
        .arg(type);
}

QString ListeTypeGardé(const QString& type)
{
    return QStringLiteral("%1 (n'est plus dans la bibliothèque du projet)").arg(type);
}

QString ParoiEndommagée(int k)
{
    return QStringLiteral("L'enregistrement de la paroi n° %1 est endommagé : ses parties ne se lisent pas.\r\n"
                          "La paroi s'ouvre avec une seule partie et les valeurs par défaut ; sa validation "
                          "remplacera l'ancien enregistrement.")
        .arg(k);
}

} // namespace TextesParoi

ÉtatParoi::ÉtatParoi(ModèlePlan& plan, ÉtudeDéperditions& déperditions, ServicesParoi& services)
    : m_plan(plan)
    , m_déperditions(déperditions)
    , m_parois(déperditions.parois)
    , m_services(services)
{
    légende = TextesParoi::LégendeInitiale();
    aide = QStringLiteral("Aide en bas de page\r\n");
}

ListeChoix& ÉtatParoi::typesParoi()
{
    return m_parois.typesParoi;
}

Grille& ÉtatParoi::baies()
{
    return m_parois.FeuilleBaiesParoi;
}

const Grille& ÉtatParoi::baies() const
{
    return m_parois.FeuilleBaiesParoi;
}

QString ÉtatParoi::typeChoisi() const
{
    return m_parois.typesParoi.texte();
}

QString ÉtatParoi::typeEnregistré() const
{
    if (m_parois.typesParoi.sélection < 0 && !m_typeGardé.isEmpty())
        return m_typeGardé;
    const QString type = typeChoisi();
    return type == ParoisDuProjet::InviteTypesParoi() ? QString() : type;
}

QString ÉtatParoi::natureDuMur() const
{
    const int k = m_plan.ObjetSélectionné;
    if (!estEmplacement(k))
        return {};
    const QString type = m_plan.ObjetType.at(k).texte();
    return type == TypesObjets::MurExtérieur ? NaturesParoi::MurExtérieur
           : type == TypesObjets::Cloison    ? NaturesParoi::MurIntérieur
                                             : QString();
}

int ÉtatParoi::premierTypeDeLaNature(const QString& nature) const
{
    const QStringList& entrées = m_parois.typesParoi.entrées;
    const Grille& r = recueil();
    for (int l = 0; l < r.lignes(); ++l) {
        if (r.texte(l, 0) != nature)
            continue;
        const qsizetype i = entrées.indexOf(TexteTypeParoi(r.texte(l, 1), r.texte(l, 2)));
        if (i >= 0)
            return int(i);
    }
    return -1;
}

QString ÉtatParoi::avis() const
{
    const QString nature = natureDuMur();
    if (nature.isEmpty())
        return {};
    if (m_parois.typesParoi.sélection < 0 && !m_typeGardé.isEmpty())
        return TextesParoi::TypeGardé(m_typeGardé);
    if (m_parois.typesParoi.sélection < 0)
        return premierTypeDeLaNature(nature) < 0 ? TextesParoi::AucunTypeDuGenre(nature) : QString();
    if (m_genreChangé)
        return TextesParoi::GenreChangé(nature, typeChoisi(), tau);
    // La première partie donne son genre au trait à la validation : un type de l'autre genre
    // le dit avant.
    if (onglet == 0)
        if (const QString n = natureDuType(typeChoisi()); !n.isEmpty() && n != nature
            && (n == NaturesParoi::MurExtérieur || n == NaturesParoi::MurIntérieur))
            return TextesParoi::GenreÀLaValidation(n, typeChoisi(), tau);
    return {};
}

QString ÉtatParoi::avisListe() const
{
    if (m_parois.typesParoi.sélection < 0 && !m_typeGardé.isEmpty())
        return TextesParoi::ListeTypeGardé(m_typeGardé);
    const QString nature = natureDuMur();
    if (nature.isEmpty() || m_parois.typesParoi.sélection >= 0 || premierTypeDeLaNature(nature) >= 0)
        return {};
    return TextesParoi::ListeSansTypeDuGenre(nature);
}

void ÉtatParoi::gardeInvite()
{
    ListeChoix& liste = typesParoi();
    if (liste.nombre() > 0)
        return;
    liste.ajoute(ParoisDuProjet::InviteTypesParoi());
    liste.choisit(0);
}

void ÉtatParoi::nombresDUnMurNeuf()
{
    Grille& g = baies();
    if (g.colonnes() < 2)
        return;
    for (int l = 1; l < g.lignes(); ++l) {
        if (!blanc(g.texte(l, 0)))
            g.fixeTexte(l, 1, QStringLiteral("0"));
        else if (!blanc(g.texte(l, 1)))
            g.fixeTexte(l, 1, QString());
    }
}

bool ÉtatParoi::estEmplacement(int k) const
{
    return k >= 1 && k <= m_plan.IndiceObjetEnCours() && k < m_plan.nombreEmplacements();
}

const Grille& ÉtatParoi::recueil() const
{
    return m_déperditions.RecueilParois();
}

int ÉtatParoi::cellulesGrille() const
{
    const Grille& g = baies();
    return std::max(0, g.lignes() - 1) * g.colonnes();
}

// --- Ouverture -------------------------------------------------------------------------

void ÉtatParoi::Initialisation(Couleur couleurInterface, Couleur couleurSaisie)
{
    qint16& état = m_plan.drapeaux.EtatTraitement;
    if (état == 1)
        return;
    gardeInvite();
    typesParoi().choisit(0);
    m_couleurSaisie = couleurSaisie;
    m_parois.prépareGrilleBaies(couleurInterface, couleurSaisie);
    const QString défaut = m_services.défautHauteurPlafond();
    hauteurs = {défaut, défaut, défaut};
    if (typeChoisi() == ParoisDuProjet::InviteTypesParoi()) {
        GardeDrapeau garde(état, 1, 0);
        m_services.montreBibliothèque(ModeBibliothèque::Générale);
        m_bibliothèqueMontrée = true;
    }
    gardeInvite();
    écritLégende();
    TypeParDéfaut();
    aide = TextesParoi::AideEnBasPage();
}

void ÉtatParoi::TypeParDéfaut()
{
    m_typeGardé.clear();
    const int k = m_plan.ObjetSélectionné;
    const QString nature = natureDuMur();
    if (nature.isEmpty())
        return;
    const int i = premierTypeDeLaNature(nature);
    if (i >= 0)
        typesParoi().choisit(i);
    else if (typeChoisi() != ParoisDuProjet::InviteTypesParoi())
        // Aucun type de son genre : le mur n'en prend aucun plutôt que celui, d'une autre
        // nature, que le mur précédent a laissé choisi.
        typesParoi().choisit(-1);
    if (m_plan.ObjetParoi.at(k).isEmpty())
        tau = tauParDéfaut(nature);
}

double ÉtatParoi::longueurMur() const
{
    const int k = m_plan.ObjetSélectionné;
    if (!estEmplacement(k))
        return 0;
    const double dx = m_plan.ObjetX2.at(k).nombre() - m_plan.ObjetX1.at(k).nombre();
    const double dy = m_plan.ObjetY2.at(k).nombre() - m_plan.ObjetY1.at(k).nombre();
    return ValeurSaisie(FormatMasque(std::hypot(dx, dy) / 100, QStringLiteral("###,##0.00")));
}

void ÉtatParoi::écritLégende()
{
    const int k = m_plan.ObjetSélectionné;
    if (!estEmplacement(k))
        return;
    const double dx = m_plan.ObjetX2.at(k).nombre() - m_plan.ObjetX1.at(k).nombre();
    const double dy = m_plan.ObjetY2.at(k).nombre() - m_plan.ObjetY1.at(k).nombre();
    légende = TextesParoi::Légende(
        FormatMasque(std::hypot(dx, dy) / 100, QStringLiteral("###,##0.00")).replace(u',', u'.'));
}

bool ÉtatParoi::ouvre()
{
    const int k = m_plan.ObjetSélectionné;
    m_ouverture.reset();
    if (!estEmplacement(k))
        return false;
    const ChoixMontrés avant = choixMontrés();
    qint16& état = m_plan.drapeaux.EtatTraitement;
    // Un drapeau laissé levé ne doit pas empêcher la lecture de l'enregistrement : la
    // fermeture réécrirait le mur de ce que montrent les contrôles.
    état = 0;
    const bool genreChangé = std::exchange(m_plan.travail.MurChangéDeGenre, qint16(0)) == k;
    nombreOnglets = 1;
    onglet = 0;
    PartiesParoi.fill(QString());
    m_cellulesLues = 0;
    m_genreChangé = false;
    m_services.cacheCommandesParoi();
    // La feuille des coefficients U n'est montrée qu'une fois quand la création du dialogue
    // vient de la montrer.
    const bool déjàMontrée = std::exchange(m_bibliothèqueMontrée, false);
    gardeInvite();
    if (!déjàMontrée && typeChoisi() == ParoisDuProjet::InviteTypesParoi()) {
        GardeDrapeau garde(état, 1, 0);
        m_services.montreBibliothèque(ModeBibliothèque::Générale);
        gardeInvite();
    }
    TypeParDéfaut();

    // L'enregistrement du mur.
    Grille& g = baies();
    const QString& enregistrement = m_plan.ObjetParoi.at(k);
    std::optional<DécoupageParoi> découpage = DécoupageDeParoi(enregistrement, g.colonnes());
    if (!enregistrement.isEmpty() && !découpage)
        m_services.messages().information(TextesParoi::ParoiEndommagée(k), IcôneMessage::Exclamation,
                                          QStringLiteral("Vestrane."));
    if (!découpage || découpage->parties == 0) {
        nombresDUnMurNeuf();
        const QString défaut = m_services.défautHauteurPlafond();
        hauteurs = {défaut, défaut, défaut};
    } else {
        const QStringList parties = TextesPartiesParoi(enregistrement, *découpage);
        nombreOnglets = int(parties.size());
        for (int i = 0; i < nombreOnglets; ++i)
            PartiesParoi[std::size_t(i)] = parties[i];
        m_cellulesLues = découpage->cellules;
        montrePartie(parties.first(), true);
        // Un trait dont Tab vient de changer le genre : sa première partie prend le type par
        // défaut et le Tau de son nouveau genre, au lieu de ceux de l'ancien qu'elle a
        // enregistrés. Sans cela, la fermeture lui rendrait le genre du type enregistré (ou
        // le garderait mur extérieur de Tau 0.00), et Tab ne ferait que rouvrir le dialogue.
        if (genreChangé) {
            TypeParDéfaut();
            tau = tauParDéfaut(natureDuMur());
        }
    }
    // Le dialogue dit le nouveau genre.
    m_genreChangé = genreChangé && !natureDuMur().isEmpty();
    écritLégende();
    aide = TextesParoi::AideEnBasPage();
    m_murÉdité = k;

    // Ce que le dialogue montre, que l'annulation remet.
    ÀLOuverture o;
    o.mur = k;
    o.àÉcrire = enregistrement.isEmpty() || genreChangé;
    o.parties = PartiesParoi;
    o.parties[0] = textePartie();
    o.onglets = nombreOnglets;
    o.cellulesLues = m_cellulesLues;
    o.hauteurs = hauteurs;
    o.tau = tau;
    o.montrés = choixMontrés();
    o.avant = avant;
    m_ouverture = std::move(o);
    return true;
}

void ÉtatParoi::choisitTypeSansEnregistrer(const QString& texte)
{
    qint16& état = m_plan.drapeaux.EtatTraitement;
    const qint16 avant = état;
    GardeDrapeau garde(état, 1, avant == 2 ? 2 : 0);
    m_typeGardé.clear();
    const qsizetype i = typesParoi().entrées.indexOf(texte);
    if (i >= 0) {
        typesParoi().choisit(int(i));
    } else if (!blanc(texte) && texte != ParoisDuProjet::InviteTypesParoi()) {
        // Un type que la liste du projet n'offre plus : la partie le garde par son nom, et
        // la liste n'en choisit aucun (jamais un autre type à sa place).
        m_typeGardé = texte;
        typesParoi().choisit(-1);
    }
}

void ÉtatParoi::montrePartie(const QString& partie, bool zéros)
{
    const QStringList champs = partie.split(SéparateurParties);
    if (champs.size() < 7)
        return;
    choisitTypeSansEnregistrer(champs[1]);
    hauteurs = {champs[2], champs[3], champs[4]};
    tau = champs[5];
    Grille& g = baies();
    const int colonnes = g.colonnes();
    if (colonnes < 2)
        return;
    // Les lignes de la partie, type de baie par type de baie : la grille des baies est celle
    // du projet, refaite quand des types y viennent ou en partent ; chaque ligne y retrouve
    // son type par sa désignation, jamais par sa place. Un type que la partie nomme deux
    // fois (un enregistrement ancien) prend le premier nombre qui compte.
    const qsizetype cellules = champs.size() - 7; // le dernier champ suit le « £ » final
    QHash<QString, QStringList> lues;
    QStringList ordre;
    for (qsizetype début = 0; début < cellules; début += colonnes) {
        QStringList ligne = champs.mid(6 + début, std::min<qsizetype>(colonnes, cellules - début));
        while (ligne.size() < colonnes)
            ligne << QString();
        const QString& désignation = ligne[0];
        if (blanc(désignation))
            continue;
        const auto déjà = lues.find(désignation);
        if (déjà == lues.end()) {
            lues.insert(désignation, ligne);
            ordre << désignation;
        } else if (ValeurNumérique(déjà->value(1)) <= 0 && ValeurNumérique(ligne[1]) > 0) {
            *déjà = ligne;
        }
    }
    for (int l = 1; l < g.lignes(); ++l) {
        const QString désignation = g.texte(l, 0);
        if (blanc(désignation)) {
            g.fixeTexte(l, 1, QString());
            continue;
        }
        const auto lue = lues.constFind(désignation);
        if (lue == lues.constEnd()) {
            // Un type du projet que la partie ne nomme pas : elle n'en a aucun.
            g.fixeTexte(l, 1, QStringLiteral("0"));
            continue;
        }
        // Les cellules de construction gardées par le type, quand la partie ne les a pas
        // (une partie écrite après un transfert qui ne les donnait pas) : l'élévation les lit.
        for (int c = 1; c < colonnes; ++c) {
            const bool construction = c == ColonneDimensionsBaie || c == ColonneDonnéesBaie;
            if (!construction || !blanc(lue->value(c)))
                g.fixeTexte(l, c, lue->value(c));
        }
        ordre.removeOne(désignation);
    }
    // Un type que la partie compte et que le projet n'a plus : sa ligne revient dans une
    // ligne libre de la grille, pour que le mur ne perde pas ses baies.
    for (const QString& désignation : std::as_const(ordre)) {
        const QStringList& ligne = lues[désignation];
        if (ValeurNumérique(ligne.value(1)) <= 0)
            continue;
        for (int l = 1; l < g.lignes(); ++l) {
            if (!blanc(g.texte(l, 0)))
                continue;
            for (int c = 0; c < colonnes; ++c)
                g.fixeTexte(l, c, ligne.value(c));
            break;
        }
    }
    for (int l = 1; l < g.lignes(); ++l) {
        g.format(l, 1).couleurFond = m_couleurSaisie;
        if (zéros && !blanc(g.texte(l, 0)) && blanc(g.texte(l, 1)))
            g.fixeTexte(l, 1, QStringLiteral("0"));
    }
}

// --- Parties ---------------------------------------------------------------------------

QString ÉtatParoi::textePartie() const
{
    PartieParoi p;
    p.numéro = m_plan.ObjetSélectionné;
    p.typeParoi = sansSéparateur(typeEnregistré());
    p.hauteurDébut = sansSéparateur(hauteurs[0]);
    p.hauteurMilieu = sansSéparateur(hauteurs[1]);
    p.hauteurFin = sansSéparateur(hauteurs[2]);
    p.tau = sansSéparateur(tau);
    for (const QString& c : CellulesBaies(baies()))
        p.cellules.append(sansSéparateur(c));
    // Une partie lue plus grande que la grille garde ses cellules en plus.
    const int grille = cellulesGrille();
    if (m_cellulesLues > grille) {
        const QStringList anciens = PartiesParoi[std::size_t(onglet)].split(SéparateurParties);
        for (int i = grille; i < m_cellulesLues; ++i)
            p.cellules.append(anciens.value(6 + i));
    }
    const Résultat<QString> texte = ÉcritPartieParoi(p);
    return texte ? *texte : QString();
}

QString ÉtatParoi::partieÀLaTaille(const QString& partie, int cellules) const
{
    QStringList champs = partie.split(SéparateurParties);
    if (champs.size() < 7)
        return partie;
    champs.removeLast();
    const int présentes = int(champs.size()) - 6;
    if (présentes >= cellules)
        return partie;
    const Grille& g = baies();
    const int colonnes = std::max(g.colonnes(), 1);
    for (int i = présentes; i < cellules; ++i) {
        const int l = 1 + i / colonnes, c = i % colonnes;
        if (l >= g.lignes())
            champs.append(QString());
        else if (c == 1)
            champs.append(blanc(g.texte(l, 0)) ? QString() : QStringLiteral("0"));
        else
            champs.append(sansSéparateur(g.texte(l, c)));
    }
    return champs.join(SéparateurParties) + SéparateurParties;
}

void ÉtatParoi::EnregistreMursInter()
{
    if (m_plan.ObjetSélectionné < 0 || onglet < 0 || onglet >= int(PartiesParoi.size()))
        return;
    PartiesParoi[std::size_t(onglet)] = textePartie();
}

void ÉtatParoi::montreOnglet(int t)
{
    if (t < 0 || t >= nombreOnglets || t == onglet)
        return;
    // La partie qu'on quitte garde ce qui y a été tapé, Entrée ou non.
    EnregistreMursInter();
    onglet = t;
    const QString& partie = PartiesParoi[std::size_t(t)];
    qint16& état = m_plan.drapeaux.EtatTraitement;
    if (!partie.isEmpty()) {
        montrePartie(partie, false);
        état = 0;
        m_services.montreAideParoi(m_plan.ObjetSélectionné);
        return;
    }
    nombresDUnMurNeuf();
    TypeParDéfaut();
    const QString défaut = m_services.défautHauteurPlafond();
    hauteurs = {défaut, défaut, défaut};
}

// --- Saisies ---------------------------------------------------------------------------

QString ÉtatParoi::tauParDéfaut(const QString& nature) const
{
    const QString deLaNature = TauDeLaNature(nature);
    if (deLaNature.isEmpty())
        return {};
    // Le paramétrage relu d'un fichier écrit à la main peut tenir autre chose qu'un Tau :
    // jamais pris pour 0.
    const SaisieLue réglé = LitSaisie(ChampsParoi::Tau(), m_services.défautTau(nature));
    if (réglé.issue != SaisieLue::Issue::Nombre)
        return deLaNature;
    return FormatMasque(réglé.valeur, QStringLiteral("0.00")).replace(u',', u'.');
}

QString ÉtatParoi::natureDuType(const QString& texte) const
{
    const RecueilIndexé index(recueil());
    const int ligne = index.ligne(texte);
    return ligne >= 0 ? index.nature(ligne) : QString();
}

void ÉtatParoi::choisitType(int i)
{
    const QString natureAvant = natureDuType(typeEnregistré());
    typesParoi().choisit(i);
    if (i >= 0)
        m_typeGardé.clear();
    if (m_plan.drapeaux.EtatTraitement == 1)
        return;
    m_genreChangé = false;
    // Un type d'une autre nature que celui qu'il remplace donne le Tau de sa nature (un mur
    // extérieur choisi à la place d'une cloison perd de nouveau vers l'extérieur) ; un type
    // de même nature garde le Tau montré, que la personne a pu taper. Le Tau reste ensuite
    // à changer dans sa boîte.
    const QString nature = natureDuType(typeChoisi());
    if (nature != natureAvant)
        if (const QString t = tauParDéfaut(nature); !t.isEmpty())
            tau = t;
    EnregistreMursInter();
}

void ÉtatParoi::valideHauteur(int i)
{
    switch (i) {
    case 0:
    case 2:
        hauteurs[std::size_t(i)] = hauteurÉcrite(hauteurs[std::size_t(i)]);
        hauteurs[1] = FormatMasque((ValeurSaisie(hauteurs[0]) + ValeurSaisie(hauteurs[2])) / 2,
                                   QStringLiteral("#0.00"))
                          .replace(u',', u'.');
        break;
    case 1:
        hauteurs[1] = hauteurÉcrite(hauteurs[1]);
        hauteurs[0] = hauteurs[1];
        hauteurs[2] = hauteurs[1];
        break;
    default: return;
    }
    EnregistreMursInter();
}

void ÉtatParoi::focusHauteur(int i)
{
    aide = TextesParoi::AideHauteur(i);
    m_services.marquePointParoi(m_plan.ObjetSélectionné, i);
}

void ÉtatParoi::changeTau(const QString& texte)
{
    // Le Tau est gardé tel que le calcul des pertes le lit, avec le point : « 0,5 » y
    // compterait pour 0. Un texte qui n'est pas un Tau n'arrive pas ici : la boîte le
    // refuse avec un message, au lieu de le ramener en silence à 0.00 ou à 1.00.
    tau = SaisieNormalisée(texte);
    if (m_plan.drapeaux.EtatTraitement == 2)
        return;
    EnregistreMursInter();
}

void ÉtatParoi::valideTau()
{
    if (m_plan.drapeaux.EtatTraitement == 2)
        return;
    changeTau(FormatMasque(ValeurSaisie(tau), QStringLiteral("0.00")).replace(u',', u'.'));
}

void ÉtatParoi::focusTau()
{
    if (m_plan.drapeaux.EtatTraitement != 2)
        aide = TextesParoi::AideTau();
}

bool ÉtatParoi::appuiBaie(bool gauche)
{
    Grille& g = baies();
    const int l = g.ligneCourante();
    if (l < 1 || l >= g.lignes() || g.colonnes() < 2 || blanc(g.texte(l, 0)))
        return false;
    double v = ValeurNumérique(g.texte(l, 1));
    if (gauche)
        v += 1;
    else if (v > 0)
        v -= 1;
    g.fixeTexte(l, 1, FormatMasque(v, QStringLiteral("###0")));
    EnregistreMursInter();
    return true;
}

void ÉtatParoi::clicBaies()
{
    aide = TextesParoi::AideBaies();
    Grille& g = baies();
    if (g.ligneCourante() == 0 && g.lignes() > 1)
        g.fixeLigneCourante(1);
    if (g.colonneCourante() == 0 && g.colonnes() > 1)
        g.fixeColonneCourante(1);
}

// --- Sous-fenêtres ---------------------------------------------------------------------

void ÉtatParoi::avantSélecteurTau()
{
    EnregistreMursInter();
}

void ÉtatParoi::retourSélecteurTau()
{
    qint16& état = m_plan.drapeaux.EtatTraitement;
    if (état != 2)
        return;
    const QString partie = PartiesParoi[std::size_t(onglet)];
    const QString tauChoisi = tau;
    montrePartie(partie, true);
    tau = tauChoisi;
    m_services.montreAideParoi(m_plan.ObjetSélectionné);
    EnregistreMursInter();
    état = 0;
}

void ÉtatParoi::bibliothèque(ModeBibliothèque mode)
{
    QList<TypeRemplacé>& remplacés = m_parois.typesRemplacés;
    remplacés.clear();
    QString type = typeEnregistré();
    {
        GardeDrapeau garde(m_plan.drapeaux.EtatTraitement, 1, 0);
        m_services.montreBibliothèque(mode);
    }
    gardeInvite();
    // Un type que la bibliothèque a remplacé par celui de même nom l'est aussi dans les
    // parties du mur ouvertes : le plan le nomme déjà sous son nouveau texte, et la
    // fermeture du dialogue réécrit le mur de ses parties.
    type = TexteAprèsRemplacement(type, remplacés);
    for (QString& partie : PartiesParoi)
        partie = RemplaceTypesDansLEnregistrement(partie, remplacés);
    if (m_ouverture) {
        for (QString& partie : m_ouverture->parties)
            partie = RemplaceTypesDansLEnregistrement(partie, remplacés);
        for (ChoixMontrés* c : {&m_ouverture->montrés, &m_ouverture->avant}) {
            c->type = TexteAprèsRemplacement(c->type, remplacés);
            c->typeGardé = TexteAprèsRemplacement(c->typeGardé, remplacés);
        }
    }
    // La liste a pu être refaite : le type montré reste le sien, par son nom, qu'elle
    // l'offre encore ou non ; quand aucun n'était choisi, le type par défaut du genre du
    // trait (celui que la bibliothèque vient d'ajouter au projet), jamais celui que la liste
    // refaite a choisi.
    if (!type.isEmpty())
        choisitTypeSansEnregistrer(type);
    else
        TypeParDéfaut();
}

// --- Fermeture -------------------------------------------------------------------------

std::optional<ÉtatParoi::ValeurRefusée> ÉtatParoi::valeurRefusée() const
{
    for (int t = 0; t < nombreOnglets && t < int(PartiesParoi.size()); ++t) {
        std::array<QString, 4> valeurs;
        if (t == onglet) {
            valeurs = {hauteurs[0], hauteurs[1], hauteurs[2], tau};
        } else {
            // Une partie pas encore enregistrée depuis l'ouverture n'est pas écrite.
            const QStringList champs = PartiesParoi[std::size_t(t)].split(SéparateurParties);
            if (champs.size() < 7)
                continue;
            valeurs = {champs[2], champs[3], champs[4], champs[5]};
        }
        for (int b = 0; b < 4; ++b) {
            const ChampNombre champ = b < 3 ? ChampsParoi::Hauteur(b) : ChampsParoi::Tau();
            const SaisieLue lue = LitSaisie(champ, valeurs[std::size_t(b)]);
            if (!lue.acceptée())
                return ValeurRefusée{t, b, lue.refus};
        }
    }
    return std::nullopt;
}

bool ÉtatParoi::Form_QueryUnload()
{
    const int k = m_plan.ObjetSélectionné;
    if (k < 0) {
        m_murÉdité = -1;
        return false;
    }
    if (!estEmplacement(k)) {
        m_murÉdité = -1;
        return true;
    }
    EnregistreMursInter();

    // Toutes les parties à une même taille, celle de la grille ou celle, plus grande, des
    // parties lues.
    const int cellules = std::max(cellulesGrille(), m_cellulesLues);
    QString enregistrement;
    for (int i = 0; i < nombreOnglets; ++i)
        if (!PartiesParoi[std::size_t(i)].isEmpty())
            enregistrement += partieÀLaTaille(PartiesParoi[std::size_t(i)], cellules);
    m_plan.ObjetParoi[k] = enregistrement;

    montreOnglet(0);
    m_services.recalculeToutesPièces();

    // Les baies de la première partie.
    Grille& g = baies();
    QList<BaieParoi> liste;
    for (int l = 1; l < g.lignes(); ++l) {
        if (g.colonnes() < 2)
            break;
        if (blanc(g.texte(l, 1)))
            g.fixeTexte(l, 1, QStringLiteral("0"));
        liste.append({sansSéparateur(g.texte(l, 0)), sansSéparateur(g.texte(l, 1))});
    }
    const Résultat<QString> baiesÉcrites = ÉcritListeBaies(liste);
    m_plan.ObjetBaies[k] = baiesÉcrites ? *baiesÉcrites : QString();

    // Le trait prend le genre du type de sa première partie.
    const QString nature = natureDuType(typeEnregistré());
    const GenreObjet* genre = nature == NaturesParoi::MurIntérieur   ? GenreDuType(TypesObjets::Cloison)
                              : nature == NaturesParoi::MurExtérieur ? GenreDuType(TypesObjets::MurExtérieur)
                                                                     : nullptr;
    if (genre) {
        m_plan.ObjetCouleur[k] = Valeur(*genre->couleur);
        m_plan.ObjetType[k] = Valeur(genre->type);
        m_plan.ObjetEpaisseur[k] = Valeur(double(genre->épaisseur));
        m_plan.ObjetFamille[k] = genre->famille;
    }
    m_services.SélectionTrait(k);
    nombreOnglets = 1;
    onglet = 0;
    m_services.cacheCommandesParoi();
    m_murÉdité = -1;
    m_ouverture.reset();
    return true;
}

ÉtatParoi::ChoixMontrés ÉtatParoi::choixMontrés() const
{
    ChoixMontrés c;
    const ListeChoix& liste = m_parois.typesParoi;
    c.entrées = liste.entrées;
    c.sélection = liste.sélection;
    c.type = typeEnregistré();
    c.typeGardé = m_typeGardé;
    const Grille& g = baies();
    if (g.colonnes() >= 2)
        for (int l = 1; l < g.lignes(); ++l)
            c.nombres.append({g.texte(l, 0), g.texte(l, 1)});
    return c;
}

void ÉtatParoi::remetChoix(const ChoixMontrés& c)
{
    ListeChoix& liste = typesParoi();
    if (liste.entrées == c.entrées) {
        liste.choisit(c.sélection);
        m_typeGardé = c.typeGardé;
    } else if (!blanc(c.type)) {
        choisitTypeSansEnregistrer(c.type);
    } else {
        m_typeGardé.clear();
        liste.choisit(liste.entrées == QStringList{ParoisDuProjet::InviteTypesParoi()} ? 0 : -1);
    }
    Grille& g = baies();
    if (g.colonnes() < 2)
        return;
    QHash<QString, QString> parDésignation;
    for (const auto& [désignation, nombre] : c.nombres)
        if (!blanc(désignation) && !parDésignation.contains(désignation))
            parDésignation.insert(désignation, nombre);
    const bool mêmesLignes = g.lignes() - 1 == c.nombres.size();
    for (int l = 1; l < g.lignes(); ++l) {
        const QString désignation = g.texte(l, 0);
        if (mêmesLignes && c.nombres.at(l - 1).first == désignation)
            g.fixeTexte(l, 1, c.nombres.at(l - 1).second);
        else if (!blanc(désignation))
            g.fixeTexte(l, 1, parDésignation.value(désignation, QStringLiteral("0")));
    }
}

void ÉtatParoi::annule()
{
    if (!m_ouverture || !estEmplacement(m_ouverture->mur)) {
        m_ouverture.reset();
        m_murÉdité = -1;
        return;
    }
    const ÀLOuverture o = *std::exchange(m_ouverture, std::nullopt);
    m_plan.ObjetSélectionné = qint16(o.mur);
    if (o.àÉcrire) {
        // Le mur tel que le dialogue le montrait en s'ouvrant, enregistré comme par
        // « Valider » à ce moment-là.
        PartiesParoi = o.parties;
        nombreOnglets = o.onglets;
        onglet = 0;
        m_cellulesLues = o.cellulesLues;
        hauteurs = o.hauteurs;
        tau = o.tau;
        remetChoix(o.montrés);
        Form_QueryUnload();
        return;
    }
    // L'enregistrement du mur et les pertes des pièces n'ont pas changé : seuls les choix
    // montrés reprennent ceux d'avant l'ouverture.
    remetChoix(o.avant);
    PartiesParoi.fill(QString());
    nombreOnglets = 1;
    onglet = 0;
    m_services.SélectionTrait(o.mur);
    m_services.cacheCommandesParoi();
    m_murÉdité = -1;
}

void ÉtatParoi::fermeSiOuvert()
{
    if (m_murÉdité < 0 || !estEmplacement(m_murÉdité))
        return;
    m_plan.ObjetSélectionné = qint16(m_murÉdité);
    Form_QueryUnload();
}
