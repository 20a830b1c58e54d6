#include "mainwindow/commandes_dessin.h"

#include "core/dossier_programme.h"
#include "core/fichier_texte.h"
#include "core/fichiers.h"
#include "core/nombres.h"
#include "floorheating/etude_plancher_chauffant.h"
#include "heatloss/site.h"
#include "mainwindow/dessin_sur_disque.h"
#include "mainwindow/fichier_dessin.h"
#include "core/image_fond.h"
#include "mainwindow/nom_dessin_tape.h"
#include "mainwindow/ouverture_ligne_commande.h"
#include "mainwindow/parametrage_dessin.h"
#include "mainwindow/sauvegarde_automatique.h"

#include <QDir>
#include <QFileInfo>

const QString CommandesDessin::NomSansFichier = QStringLiteral("Dessin.vec");

namespace TextesDessin {
const QString AideOuverture =
    QStringLiteral("Cliquer sur un trait ou dans une surface pour afficher ses caractéristiques.\n"
                   "Ou lancer une commande en cliquant sur celle souhaitée dans la zone de commandes.\n"
                   "Placer le curseur de la souris sur une commande pour avoir des informations sur celle-ci.");
const QString AideEnregistrement =
    QStringLiteral("Cliquer sur un trait ou dans une surface pour afficher ses caractéristiques.\n"
                   "Ou lancer une commande en cliquant sur celle souhaitée dans la zone de commandes.");
const QString AideNouveauDessin =
    QStringLiteral("Pour commencer, tracer la périphérie extérieure du groupe de locaux chauffés."
                   " Le tracé correspond aux côtés intérieurs des parois, côté chaud.\n"
                   "Lancer la commande \"Mur Ext.\", pour commencer.");
const QString ErreurConstatée = QStringLiteral("Erreur constatée ");
const QString DessinVide = QStringLiteral("Vous devez avoir tracé au moins un trait avant d'enregistrer.");
const QString ImageIntrouvable = QStringLiteral(
    "L'image de fond du dessin, « %1 », est introuvable dans le dossier « %2 », où Ombrelis garde les images "
    "importées. Le dessin s'ouvre sans elle, et le prochain enregistrement ne la nommera plus.\n\n"
    "Pour la retrouver, remettre le fichier « %1 » dans ce dossier, puis rouvrir le dessin avant de l'enregistrer ; "
    "ou l'importer de nouveau par le bouton « Importer une image en fond de plan. ».");
const QString ImageIllisible = QStringLiteral(
    "L'image de fond du dessin, « %1 », ne se lit pas comme une image (fichier « %2 »). Le dessin s'ouvre sans "
    "elle, et le prochain enregistrement ne la nommera plus.\n\n"
    "Pour la retrouver, remettre l'image dans ce fichier, puis rouvrir le dessin avant de l'enregistrer ; ou "
    "l'importer de nouveau par le bouton « Importer une image en fond de plan. ».");
const QString DessinNonEnregistré = QStringLiteral(
    "%1\nLe dessin n'est pas enregistré : il reste ouvert tel qu'il est, et la fermeture du programme "
    "demandera encore de l'enregistrer.");
const QString RésuméNonEnregistré = QStringLiteral(
    "Le fichier du dessin est enregistré, mais pas le résumé de ses pièces.\n%1\nLe dessin ne compte pas comme "
    "enregistré : « Enregistrer » écrira de nouveau les deux fichiers, et la fermeture du programme demandera "
    "encore de l'enregistrer.");
const QString TitreEnregistrement = QStringLiteral("Enregistrer le dessin");
const QString TitreOuverture = QStringLiteral("Charger un dessin");
const QString FiltreDessins = QStringLiteral("Dessins Ombrelis (*.vec)|*.vec");
const QString NomDossierSeul = QStringLiteral(
    "« %1 » est un nom de dossier : il ne donne pas de nom au fichier du dessin, et rien n'est enregistré.\n\n"
    "Taper le nom du dessin, par exemple « Maison Dupont » ; pour l'enregistrer dans un autre dossier, "
    "entrer d'abord dans ce dossier.");
const QString NomBlanc = QStringLiteral(
    "« %1 » ne donne pas de nom au fichier du dessin, et rien n'est enregistré.\n\n"
    "Taper le nom du dessin, par exemple « Maison Dupont ».");
const QString NomFichierCaché = QStringLiteral(
    "« %1 » commence par un point : le dessin serait un fichier caché, que « Charger un dessin » ne montre "
    "pas, et rien n'est enregistré.\n\n"
    "Taper un nom de dessin qui ne commence pas par un point, par exemple « Maison Dupont ».");
const QString SauvegardeAutomatiqueNonRouverte = QStringLiteral(
    "Le fichier « %1 » est une sauvegarde automatique du dessin, qu'Ombrelis écrit chaque minute dans le "
    "dossier « Dessin sauvegarde automatique » du dossier programme, mais il ne se lit pas comme un dessin : "
    "les sauvegardes écrites par une version précédente d'Ombrelis n'avaient pas la disposition d'un dessin et "
    "ne se rouvrent pas. %2\n\n"
    "Pour reprendre un dessin, ouvrir le fichier que « Enregistrer » ou « Enregistrer sous » a écrit "
    "(d'ordinaire dans le dossier « Dossiers » du dossier programme). Enregistrer souvent le dessin en "
    "cours évite d'en perdre le travail.");
const QString AideSauvegardeRouverte = QStringLiteral(
    "Ce dessin est une sauvegarde automatique, ouverte pour reprendre son travail : « Enregistrer » demande "
    "sous quel nom l'enregistrer, et la sauvegarde reste telle quelle dans son dossier.");
const QString DessinChangéSurLeDisque = QStringLiteral(
    "Le dessin « %1 » a été modifié sur le disque depuis que ce programme l'a lu ou enregistré (par un autre "
    "programme ?). Il est dans le dossier « %2 ».\n\n"
    "« Remplacer » l'écrase par le dessin de cette fenêtre : ce qui y a été enregistré depuis est perdu.\n"
    "« Enregistrer sous… » enregistre le dessin de cette fenêtre sous un autre nom et laisse ce fichier tel "
    "quel.\n"
    "« Annuler » n'enregistre rien : le dessin de cette fenêtre reste à enregistrer.");
const QString RésuméChangéSurLeDisque = QStringLiteral(
    "Le résumé des pièces « %1 » du dessin « %2 » a été modifié sur le disque depuis que ce programme l'a lu ou "
    "enregistré (par un autre programme ?) ; le dessin lui-même n'a pas changé. Ils sont dans le dossier « %3 ».\n\n"
    "« Remplacer » écrase ce résumé par celui du dessin de cette fenêtre : ce qui y a été enregistré depuis est "
    "perdu.\n"
    "« Enregistrer sous… » enregistre le dessin de cette fenêtre sous un autre nom et laisse ces fichiers tels "
    "quels.\n"
    "« Annuler » n'enregistre rien : le dessin de cette fenêtre reste à enregistrer.");
const QString DessinEtRésuméChangésSurLeDisque = QStringLiteral(
    "Le dessin « %1 » et son résumé des pièces « %2 » ont été modifiés sur le disque depuis que ce programme les a "
    "lus ou enregistrés (par un autre programme ?). Ils sont dans le dossier « %3 ».\n\n"
    "« Remplacer » les écrase par le dessin de cette fenêtre et son résumé : ce qui y a été enregistré depuis est "
    "perdu.\n"
    "« Enregistrer sous… » enregistre le dessin de cette fenêtre sous un autre nom et laisse ces fichiers tels "
    "quels.\n"
    "« Annuler » n'enregistre rien : le dessin de cette fenêtre reste à enregistrer.");
const QString DessinGardé = QStringLiteral("Le dessin en cours est gardé.");
const QString NouveauDessinVide = QStringLiteral("Ombrelis s'ouvre sur un nouveau dessin, vide.");
} // namespace TextesDessin

namespace {

const QString TitreVestrane = QStringLiteral("Vestrane");
const QString TitreVestranePoint = QStringLiteral("Vestrane.");
const QString SuffixeDessin = QStringLiteral(".vec");

bool FinitParVec(const QString& chemin)
{
    return chemin.right(4).toLower() == SuffixeDessin;
}

// Le fichier est-il dans le dossier de la sauvegarde automatique du dossier programme ?
bool DansLaSauvegardeAutomatique(const QString& chemin)
{
    const QString dossier = QFileInfo(DossierProgramme::chemin(SauvegardeAutomatique::Dossier)).canonicalFilePath();
    return !dossier.isEmpty() && QFileInfo(chemin).canonicalPath() == dossier;
}

// « \Dossiers » du dossier programme, où les dessins s'enregistrent.
QString DossierDesDessins()
{
    return DossierProgramme::chemin(QStringLiteral("\\Dossiers"));
}

// L'image de fond qu'un dessin ouvert nomme et qui ne se charge pas : son nom, ce qu'il en
// advient et quoi faire. `image` : son chemin sous « DessinPlans » (rien quand le chemin
// enregistré n'y nomme pas un fichier).
QString MessageImageFondPerdue(const QString& enregistré, const std::optional<QString>& image)
{
    const QString dossier = QDir::toNativeSeparators(DossierProgramme::chemin(QStringLiteral("\\DessinPlans")));
    if (!image)
        return TextesDessin::ImageIntrouvable.arg(enregistré, dossier);
    const QFileInfo fichier(*image);
    return fichier.exists() ? TextesDessin::ImageIllisible.arg(fichier.fileName(), QDir::toNativeSeparators(*image))
                            : TextesDessin::ImageIntrouvable.arg(fichier.fileName(), dossier);
}

} // namespace

// --- Dialogue de fichier ------------------------------------------------------------------

QString RefusNomDessin(const QString& chemin)
{
    // « \ » n'est pas un séparateur ici : dans un nom, il est refusé en le nommant.
    const qsizetype séparateur = chemin.lastIndexOf(u'/');
    const QString nom = chemin.mid(séparateur + 1);
    if (nom.isEmpty()) {
        // Le dernier dossier du chemin, tel qu'on l'a tapé.
        QString dossier = chemin.left(séparateur + 1);
        while (dossier.endsWith(u'/'))
            dossier.chop(1);
        return TextesDessin::NomDossierSeul.arg(dossier.mid(dossier.lastIndexOf(u'/') + 1) + u'/' + nom);
    }
    if (nom.startsWith(u'.'))
        return TextesDessin::NomFichierCaché.arg(nom);
    QString radical = nom;
    if (FinitParVec(radical))
        radical.chop(SuffixeDessin.size());
    if (radical.trimmed().isEmpty())
        return TextesDessin::NomBlanc.arg(nom);
    return RefusCaractèresNomDessin(nom);
}

QString DialogueFichier::filtreQt() const
{
    const QStringList morceaux = filtre.split(u'|');
    QStringList filtres;
    for (qsizetype i = 0; i + 1 < morceaux.size(); i += 2) {
        const QString& description = morceaux.at(i);
        const QString& motif = morceaux.at(i + 1);
        filtres << (description.contains(u'(') ? description
                                               : QStringLiteral("%1 (%2)").arg(description, motif));
    }
    return filtres.join(QStringLiteral(";;"));
}

bool FenêtreDessin::chargeImageFond(const QString& chemin)
{
    return QFileInfo(chemin).isFile();
}

// --- Commandes ----------------------------------------------------------------------------

CommandesDessin::CommandesDessin(Etude& étude, Messages& messages, DemandeFichier& dialogues,
                                 FenêtreDessin& fenêtre)
    : m_étude(étude)
    , m_messages(messages)
    , m_dialogues(dialogues)
    , m_fenêtre(fenêtre)
    , m_nomFichierCourant(NomSansFichier)
{
}

void CommandesDessin::premierPas()
{
    m_fenêtre.arrêteCommande();
    m_étude.plan.ObjetSélectionné = 0;
}

void CommandesDessin::erreur(const QString& détail)
{
    m_messages.information(TextesDessin::ErreurConstatée + u'\n' + détail, IcôneMessage::Critique, TitreVestrane);
}

IssueCommandeDessin CommandesDessin::ouvrir()
{
    premierPas();
    DialogueFichier d;
    d.genre = DialogueFichier::Genre::Ouvrir;
    d.titre = TextesDessin::TitreOuverture;
    d.dossierInitial = dossierDuDessin();
    d.filtre = TextesDessin::FiltreDessins;
    d.indiceFiltre = 1;
    const std::optional<QString> chemin = m_dialogues.demande(d);
    if (!chemin || chemin->isEmpty())
        return IssueCommandeDessin::Annulée;
    return ouvreChoisi(*chemin);
}

IssueCommandeDessin CommandesDessin::ouvrir(const QString& chemin)
{
    premierPas();
    return ouvreChoisi(chemin);
}

IssueCommandeDessin CommandesDessin::ouvreChoisi(const QString& chemin)
{
    if (!FinitParVec(chemin)) {
        erreur(QStringLiteral("Le fichier « %1 » n'est pas un dessin : son nom ne finit pas par « .vec ». %2")
                   .arg(QFileInfo(chemin).fileName(), TextesDessin::DessinGardé));
        return IssueCommandeDessin::Refusée;
    }
    return charge(chemin, false);
}

bool CommandesDessin::ouvrirLigneCommande(const QString& ligneCommande)
{
    const QString chemin = CheminDessinLigneCommande(ligneCommande);
    if (chemin.isEmpty())
        return false;
    // Le chemin entier : « Enregistrer » réécrit ce fichier même s'il a été nommé
    // « Dessin.vec » depuis son dossier.
    return charge(QFileInfo(chemin).absoluteFilePath(), true) == IssueCommandeDessin::Faite;
}

IssueCommandeDessin CommandesDessin::charge(const QString& chemin, bool depuisLigneCommande)
{
    // Ce que garde la personne quand le fichier ne s'ouvre pas : au lancement, le dessin neuf
    // que montre le programme ; ensuite, le dessin en cours.
    const QString& àLaPlace = depuisLigneCommande ? TextesDessin::NouveauDessinVide : TextesDessin::DessinGardé;
    QByteArray octets;
    QString détail;
    if (!LitFichier(chemin, &octets, &détail)) {
        erreur(détail + u' ' + àLaPlace);
        return IssueCommandeDessin::Refusée;
    }

    // Tout est préparé puis lu dans une nouvelle étude ; l'étude ouverte n'est remplacée
    // qu'une fois le fichier lu en entier.
    Etude nouvelle = m_étude;
    nouvelle.oublieLeDessin();
    nouvelle.déperditions.parois.prépareGrilleBaies(nouvelle.plan.communs.couleurInterface(),
                                                    nouvelle.plan.communs.couleurSaisie());
    nouvelle.déperditions.parois.videListes();
    QStringList avertissements;
    if (!LitFichierDessin(octets, nouvelle, &détail, &avertissements)) {
        // La sauvegarde automatique n'a pas la disposition d'un dessin : elle est dite pour
        // ce qu'elle est, non comme un fichier endommagé.
        if (DansLaSauvegardeAutomatique(chemin))
            m_messages.information(
                TextesDessin::SauvegardeAutomatiqueNonRouverte.arg(QFileInfo(chemin).fileName(), àLaPlace),
                IcôneMessage::Information, TitreVestrane);
        else
            erreur(QStringLiteral("Le fichier « %1 » ne peut pas être ouvert. %2 %3")
                       .arg(QFileInfo(chemin).fileName(), détail, àLaPlace));
        return IssueCommandeDessin::Refusée;
    }
    // Un dessin ancien garde sa commune sans sa position : elle est reprise de la fiche météo
    // de la commune, pour que le diagramme solaire et la fenêtre du site montrent la commune
    // de l'étude (sans fiche, ils disent que ses coordonnées manquent).
    AccordeDonnéesSite(nouvelle.déperditions);
    // « Planchers.ini », commun à toutes les études, a pu être réécrit par une autre : les
    // planchers que nomment les pièces sont choisis de nouveau, le dessin restant tel quel.
    const QString planchers = RechoisitPlanchersÉtude(nouvelle.plan, nouvelle.plancherChauffant.typesPlancherChauffant);
    // Le paramétrage du dessin est celui que la fenêtre « Paramétrage » montre et que les
    // calculs prennent ; ce qu'aucune de ses lignes n'accepte est remplacé et nommé.
    const QStringList paramétrageRemplacé = RègleParamétrageDuDessin(nouvelle.paramétrage);
    // La liste des types de parois, vidée puis remplie par le recueil, reste sans choix :
    // le dialogue des parois y choisit le type par défaut de chaque mur à son ouverture.
    ValeursCommunes& communs = nouvelle.plan.communs;
    communs.DistanceParoiExt = ValeurNumérique(nouvelle.paramétrage.distances[0]);
    communs.DistanceParoiInt = ValeurNumérique(nouvelle.paramétrage.distances[1]);
    communs.RayonCourbure = ValeurNumérique(nouvelle.paramétrage.distances[2]) * 100;
    nouvelle.plan.drapeaux.EtatTraitement = 0;
    m_étude = std::move(nouvelle);
    m_fenêtre.termineÉchelleFond();
    m_fenêtre.paramétrageRemplacé(paramétrageRemplacé);
    for (const QString& a : avertissements)
        m_messages.information(a, IcôneMessage::Exclamation, TitreVestrane);
    if (!planchers.isEmpty())
        m_messages.information(planchers, IcôneMessage::Exclamation, TitreVestrane);

    // Le type de chauffage est celui du dessin ouvert, non celui du dessin d'avant.
    m_fenêtre.choisitTypeChauffage(m_étude.plan.NombreBoucles > 0);
    m_fenêtre.activeBouton(BoutonBarre::CalculPlancher, m_étude.plan.NombreBoucles != 0);

    // Image de fond : cherchée sous « DessinPlans » seulement, par son nom de fichier.
    bool imageChargée = false;
    ModèlePlan& plan = m_étude.plan;
    if (!plan.CheminImageFond.isEmpty()) {
        const std::optional<QString> image = CheminImageFondDessin(plan.CheminImageFond);
        imageChargée = image && m_fenêtre.chargeImageFond(*image);
        if (!imageChargée) {
            m_messages.information(MessageImageFondPerdue(plan.CheminImageFond, image), IcôneMessage::Critique,
                                   TitreVestranePoint);
            plan.CheminImageFond.clear();
        }
    }
    m_fenêtre.activeBouton(BoutonBarre::ÉchelleFond, imageChargée);
    m_fenêtre.activeBouton(BoutonBarre::EffacerImage, imageChargée);

    m_fenêtre.redessine();
    m_titre = chemin;
    m_fenêtre.fixeTitre(m_titre);
    m_fenêtre.fixeAide(TextesDessin::AideOuverture);
    m_fenêtre.masqueParamétrage();
    // Le dessin ouvert, de quelque façon qu'il l'ait été, est celui qu'« Enregistrer »
    // réécrit ; ce qu'il tient sur le disque est retenu, pour qu'aucun enregistrement
    // n'écrase sans question ce qu'un autre programme y aurait écrit depuis. Une sauvegarde
    // automatique ouverte n'est pas réécrite : « Enregistrer » demande un nom, la sauvegarde
    // reste telle quelle.
    if (DansLaSauvegardeAutomatique(chemin)) {
        m_nomFichierCourant = NomSansFichier;
        m_surDisque.oublie();
        m_fenêtre.fixeAide(TextesDessin::AideSauvegardeRouverte);
    } else {
        m_nomFichierCourant = chemin;
        const QString résumé = RésuméDuDessin(chemin);
        m_surDisque.retient(chemin, octets, résumé, ContenuSurLeDisque(résumé));
    }
    if (!depuisLigneCommande)
        m_fenêtre.activeBouton(BoutonBarre::TubeDansLocal, false);
    return IssueCommandeDessin::Faite;
}

IssueCommandeDessin CommandesDessin::enregistrer()
{
    premierPas();
    return enregistreSous(m_nomFichierCourant == NomSansFichier || m_nomFichierCourant.isEmpty());
}

IssueCommandeDessin CommandesDessin::enregistrerSous()
{
    premierPas();
    return enregistreSous(true);
}

IssueCommandeDessin CommandesDessin::enregistreSous(bool demanderNom)
{
    if (m_étude.plan.nombreObjets() == 0) {
        m_messages.information(TextesDessin::DessinVide, IcôneMessage::Critique, QString());
        return IssueCommandeDessin::Refusée;
    }
    QString chemin = m_nomFichierCourant;
    if (demanderNom) {
        DialogueFichier d;
        d.genre = DialogueFichier::Genre::Enregistrer;
        d.titre = TextesDessin::TitreEnregistrement;
        d.dossierInitial = DossierDesDessins();
        d.filtre = TextesDessin::FiltreDessins;
        d.indiceFiltre = 1;
        d.confirmeRemplacement = true;
        d.dossierExistantSeul = true;
        // Un nom refusé est dit, et le nom demandé de nouveau : rien n'est écrit sous un nom
        // sans fichier.
        for (;;) {
            const std::optional<QString> choisi = m_dialogues.demande(d);
            if (!choisi || choisi->isEmpty())
                return IssueCommandeDessin::Annulée;
            chemin = *choisi;
            const QString refus = RefusNomDessin(chemin);
            if (refus.isEmpty())
                break;
            m_messages.information(refus, IcôneMessage::Exclamation, TitreVestrane);
        }
        chemin = AvecSuffixeDessin(chemin);
    }

    // Un autre programme a enregistré ce dessin depuis que celui-ci l'a lu ou écrit : rien ne
    // l'écrase sans que la personne l'ait choisi.
    if (const DessinSurDisque::Changé changé = m_surDisque.aChangé(chemin); changé != DessinSurDisque::Changé::Rien) {
        switch (demandeRemplacement(chemin, changé)) {
        case RéponseMessage::Oui:
            break;
        case RéponseMessage::Non:
            return enregistreSous(true);
        default:
            return IssueCommandeDessin::Annulée;
        }
    }

    // La grille des masques lointains garde la taille que l'écriture lui donne.
    m_étude.solaire.dimensionneMasques();
    QString détail;
    const QByteArray octets = ÉcritFichierDessin(m_étude);
    if (!EnregistreFichier(chemin, octets, &détail)) {
        erreur(TextesDessin::DessinNonEnregistré.arg(détail));
        return IssueCommandeDessin::Échec;
    }
    // Le résumé des pièces à côté du dessin, sous le nom qu'il a déjà sur le disque s'il existe
    // dans une autre casse : jamais un second résumé à côté du premier.
    const QString résumé = RésuméDuDessin(chemin);
    const QByteArray octetsRésumé = ÉcritRésuméPièces(m_étude.plan);
    const bool résuméÉcrit = EnregistreFichier(résumé, octetsRésumé, &détail);
    m_surDisque.retient(chemin, octets, résumé,
                        résuméÉcrit ? ContenuRelevé(EmpreinteOctets(octetsRésumé)) : ContenuSurLeDisque(résumé));

    // Le fichier du dessin est écrit : c'est lui qu'« Enregistrer » réécrira.
    m_nomFichierCourant = chemin;
    m_titre = chemin;
    m_fenêtre.fixeTitre(m_titre);
    m_fenêtre.activeBouton(BoutonBarre::TubeDansLocal, false);
    if (!résuméÉcrit) {
        // Le résumé des pièces n'est pas celui du dessin : le dessin ne compte pas comme
        // enregistré, et la fermeture demandera encore de l'enregistrer.
        erreur(TextesDessin::RésuméNonEnregistré.arg(détail));
        return IssueCommandeDessin::Échec;
    }
    m_fenêtre.fixeAide(TextesDessin::AideEnregistrement);
    return IssueCommandeDessin::Faite;
}

RéponseMessage CommandesDessin::demandeRemplacement(const QString& chemin, DessinSurDisque::Changé changé)
{
    const QFileInfo fichier(chemin);
    const QString dossier = QDir::toNativeSeparators(fichier.absolutePath());
    const QString texte =
        changé == DessinSurDisque::Changé::Résumé
            ? TextesDessin::RésuméChangéSurLeDisque.arg(QFileInfo(m_surDisque.résumé()).fileName(), fichier.fileName(),
                                                        dossier)
        : changé == DessinSurDisque::Changé::LesDeux
            ? TextesDessin::DessinEtRésuméChangésSurLeDisque.arg(fichier.fileName(),
                                                                 QFileInfo(m_surDisque.résumé()).fileName(), dossier)
            : TextesDessin::DessinChangéSurLeDisque.arg(fichier.fileName(), dossier);
    return m_messages.affiche(texte,
                              BoutonsMessage::RemplacerEnregistrerSousAnnuler, IcôneMessage::Exclamation,
                              TitreVestrane);
}

void CommandesDessin::nouveau()
{
    premierPas();
    m_nomFichierCourant.clear();
    m_surDisque.oublie();
    // Plan vidé jusqu'à l'emplacement du patron, que la remise à zéro du démarrage rouvre.
    ModèlePlan& plan = m_étude.plan;
    plan.réinitialise();
    plan.vide();
    plan.vue.réinitialise();
    m_fenêtre.effaceCanevas();
    m_étude.nouveauDessin();
    m_fenêtre.relanceDémarrage();
    if (plan.IndiceObjetEnCours() == 0)
        plan.RedimensionneVariables();
    m_nomFichierCourant = NomSansFichier;
    m_fenêtre.fixeAide(TextesDessin::AideNouveauDessin);
}

QString CommandesDessin::dossierDuDessin() const
{
    const QString& chemin = m_nomFichierCourant;
    if (chemin.isEmpty() || chemin == NomSansFichier)
        return DossierDesDessins();
    const QFileInfo fichier(chemin);
    return fichier.absoluteDir().exists() ? fichier.absolutePath() : DossierDesDessins();
}

QString CommandesDessin::nomSauvegardeAutomatique() const
{
    const QString& source = m_nomFichierCourant;
    const qsizetype séparateur = std::max(source.lastIndexOf(u'\\'), source.lastIndexOf(u'/'));
    const QString nom = source.mid(séparateur + 1);
    return DossierProgramme::nomSûr(nom) ? nom : NomSansFichier;
}
