#include "walls/fenetre_feuille_u.h"

#include "walls/aide_feuille_u.h"
#include "walls/bibliotheque_parois.h"
#include "walls/bibliotheque_partagee.h"
#include "walls/bloc_paroi.h"
#include "walls/calcul_fenetre.h"
#include "walls/feuille_u.h"
#include "walls/lignes_feuille_u.h"
#include "walls/marques_du_projet.h"
#include "walls/parois_sans_u.h"
#include "walls/services_feuille_u.h"


#include <QFileInfo>
#include <QTemporaryDir>

struct FenêtreFeuilleU::ÉtatFichier {
    // La bibliothèque que la dernière lecture du fichier a lue, et ses octets.
    Grille lue{0, FeuilleU::Colonnes, 0, 0};
    QByteArray octets;
    // L'écriture : la feuille dont elle prend la tête, la mise en page et les parois qu'elle
    // tient, la place de la fenêtre ; ce qui l'a empêchée.
    const Grille* mienne = nullptr;
    PlaceFenêtre place;
    QString erreur;
};

FenêtreFeuilleU::FenêtreFeuilleU(FeuilleU& feuille, ServicesFeuilleU& services, QString cheminBibliothèque)
    : m_feuille(feuille)
    , m_services(services)
    , m_chemin(std::move(cheminBibliothèque))
    , m_fichier(std::make_shared<ÉtatFichier>())
    , m_partagé(
          m_chemin,
          [état = m_fichier, nom = QFileInfo(m_chemin).fileName()](
              const QByteArray& octets, QString* raison) -> std::optional<EnregistrementsPartagés> {
              FeuilleU lue;
              lue.vide();
              if (!LitOctetsBibliothèqueParois(lue, octets, nom, raison))
                  return std::nullopt;
              état->lue = lue.grille;
              état->octets = octets;
              return ParoisDeLaBibliothèque(lue.grille);
          },
          [état = m_fichier](const EnregistrementsPartagés& parois) {
              QByteArray octets;
              // Le fichier tel qu'il vient d'être relu : ce qui ne change pas y garde ses octets.
              if (ÉcritFichierGrille(BibliothèqueDesParois(parois, *état->mienne, état->lue), état->place, &octets,
                                     &état->erreur, état->octets))
                  return octets;
              // Trop de lignes pour un fichier de grille : le fichier garde ses octets (il
              // existe : la feuille seule, plus courte, a été vérifiée avant).
              return état->octets;
          })
{
    m_partagé.fixeRègles(RèglesParois());
}

QString TitreFenêtreFeuilleU(bool bibliothèqueProjet)
{
    return bibliothèqueProjet ? QStringLiteral(" Parois : Bibliothèque du projet")
                              : QStringLiteral(" Parois : Bibliothèque générale");
}

void FenêtreFeuilleU::Form_Load()
{
    if (m_chargée)
        return;
    m_feuille.IndexFeuilleActive = 1;
    m_services.drapeaux.IgnoreEvénement = 1;
    TexteAide = TexteAideChargement();
    m_feuille.ListeTypeOuverte = false;
    m_feuille.vide();
    m_projet = m_feuille.ModeBibliothèqueParois == ModeBibliothèque::Projet;
    QByteArray octets;
    if (m_projet)
        m_services.passages.litBibliothèqueProjet(m_feuille);
    else if (LitBibliothèqueParois(m_feuille, m_chemin, m_services.messages, &place, &octets)) {
        m_partagé.fixeBase(ParoisDeLaBibliothèque(m_feuille.grille), octets);
        m_fichier->lue = m_feuille.grille;
        m_fichier->octets = octets;
    }
    m_chargement = m_feuille.grille;
    m_chargée = true;
}

bool FenêtreFeuilleU::feuilleChangée() const
{
    if (!m_chargement)
        return true;
    // Les textes et les formats des cellules, leur nombre : la cellule courante, le
    // défilement et les largeurs montrées ne changent rien à la bibliothèque.
    const Grille& avant = *m_chargement;
    const Grille& g = m_feuille.grille;
    if (avant.lignes() != g.lignes() || avant.colonnes() != g.colonnes())
        return true;
    for (int l = 0; l < g.lignes(); ++l)
        for (int c = 0; c < g.colonnes(); ++c)
            if (avant.texte(l, c) != g.texte(l, c) || !(avant.format(l, c) == g.format(l, c)))
                return true;
    return false;
}

bool FenêtreFeuilleU::modeProjet() const
{
    return m_projet || m_feuille.ModeBibliothèqueParois == ModeBibliothèque::Projet;
}

void FenêtreFeuilleU::décharge()
{
    m_feuille.vide();
    m_chargement.reset();
    m_chargée = false;
}

bool FenêtreFeuilleU::fermeBibliothèqueProjet()
{
    // Fermée sans changement, la bibliothèque du projet ne change rien : ni les listes des
    // dialogues, ni le type d'une paroi, ni le plancher ou le plafond d'une pièce.
    if (feuilleChangée())
        transfère();
    m_feuille.ModeBibliothèqueParois = ModeBibliothèque::Générale;
    décharge();
    return true;
}

void FenêtreFeuilleU::ouverture()
{
    if (!m_chargée)
        return;
    // Les marques de la bibliothèque générale sont celles du dessin en cours : aucune pour
    // un dessin neuf, jamais celles qu'une autre étude a laissées dans le fichier.
    if (!m_projet) {
        rattrapeLeFichier();
        FeuilleU projet;
        projet.vide();
        if (m_services.passages.litBibliothèqueProjet(projet))
            MarqueLesTypesDuProjet(m_feuille, projet.grille);
    }
    m_chargement = m_feuille.grille;
}

void FenêtreFeuilleU::rattrapeLeFichier()
{
    if (!m_partagé.changéSurLeDisque())
        return;
    const EnregistrementsPartagés base = m_partagé.aUneBase() ? m_partagé.base() : EnregistrementsPartagés{};
    EnregistrementsPartagés fichier;
    // Un fichier qui ne se lit pas : la feuille reste telle quelle ; OK le nommera.
    if (!m_partagé.lit(&fichier))
        return;
    // La feuille n'a rien de changé depuis la dernière lecture ou écriture, hormis une paroi
    // en attente de son U : le fichier l'emporte partout ailleurs.
    const FusionPartagée f = FusionnePartagé(base, ParoisDeLaBibliothèque(m_feuille.grille), fichier,
                                             [](const ConflitPartagé&) { return false; }, RèglesParois());
    montreLesParois(f.enregistrements);
}

void FenêtreFeuilleU::montreLesParois(const EnregistrementsPartagés& parois)
{
    // La feuille qui tient déjà ces parois reste telle quelle (ses formats, ses lignes).
    if (parois == ParoisDeLaBibliothèque(m_feuille.grille))
        return;
    const int ligne = m_feuille.grille.ligneCourante(), colonne = m_feuille.grille.colonneCourante();
    m_feuille.grille = BibliothèqueDesParois(parois, m_feuille.grille, m_fichier->lue);
    MiseEnPageBibliothèque(m_feuille);
    m_feuille.grille.fixeCellule(std::min(ligne, m_feuille.grille.lignes() - 1), colonne);
}

bool FenêtreFeuilleU::enregistre()
{
    // Ce que la personne a changé dans cette feuille, seul, va au projet : une paroi qu'un
    // autre programme a changée dans le fichier n'y change rien. Une paroi sans son U n'est
    // pas enregistrée : la bibliothèque est la feuille sans elle.
    const std::optional<FeuilleSansParoisNonCalculées> sans = SansParoisNonCalculées(m_feuille);
    const FeuilleU changée = sans ? sans->feuille : m_feuille;
    if (changée.grille.lignes() > MaxLignesFichierGrille) {
        QByteArray rien;
        QString erreur;
        ÉcritFichierGrille(changée.grille, place, &rien, &erreur);
        m_services.messages.information(erreur, IcôneMessage::Critique, QStringLiteral("Vestrane."));
        return false;
    }
    // Ce que la feuille a changé, porté sur ce que le fichier tient maintenant.
    const EnregistrementsPartagés enregistrées = ParoisDeLaBibliothèque(changée.grille);
    m_fichier->mienne = &changée.grille;
    m_fichier->place = place;
    m_fichier->erreur.clear();
    const FichierPartagé::Issue issue =
        m_partagé.enregistre(enregistrées, QuestionConflitParois(m_services.messages));
    m_fichier->mienne = nullptr;
    if (!issue.réussi) {
        m_services.messages.information(issue.erreur, IcôneMessage::Critique, QStringLiteral("Vestrane."));
        return false;
    }
    // La feuille montre ce que le fichier tient, les changements de l'autre programme compris ;
    // les parois en attente de leur U, que le fichier ne tient pas, y restent à leur place.
    montreLesParois(
        FusionnePartagé(enregistrées, ParoisDeLaBibliothèque(m_feuille.grille), issue.enregistrements, {},
                        RèglesParois())
            .enregistrements);
    if (!m_fichier->erreur.isEmpty()) {
        // Les parois accordées ne tiennent pas dans un fichier : le fichier est resté tel
        // qu'il était, et la feuille, qui les montre, part de lui.
        m_partagé.fixeBase(ParoisDeLaBibliothèque(m_fichier->lue), m_fichier->octets);
        m_services.messages.information(m_fichier->erreur, IcôneMessage::Critique, QStringLiteral("Vestrane."));
        return false;
    }
    if (sans)
        ditParoisNonCalculées(sans->noms, DestinationFeuille::BibliothèqueGénérale, true);
    m_services.drapeaux.EtatTraitement = 1;
    return porteAuProjet(changée);
}

bool FenêtreFeuilleU::porteAuProjet(const FeuilleU& après)
{
    FeuilleU projet;
    projet.vide();
    m_services.passages.litBibliothèqueProjet(projet);
    const std::optional<FeuilleU> choisis =
        TypesChoisisAprès(m_chargement ? &*m_chargement : nullptr, après.grille, projet.grille);
    if (!choisis)
        return true;
    // Les listes du projet se refont des types choisis comme d'une bibliothèque enregistrée :
    // ils passent par un fichier de grille à part, que rien d'autre ne lit.
    const QTemporaryDir dossier;
    if (!dossier.isValid()) {
        m_services.messages.information(
            QStringLiteral("Les types choisis ne peuvent pas être portés au projet : aucun dossier temporaire n'a pu "
                           "être créé (%1).\r\nLa bibliothèque générale est enregistrée ; la feuille reste ouverte.")
                .arg(dossier.errorString()),
            IcôneMessage::Critique, QStringLiteral("Vestrane."));
        return false;
    }
    const QString chemin = dossier.filePath(NomBibliothèqueParois);
    if (!EcritBibliothèqueParois(*choisis, chemin, place, m_services.messages))
        return false;
    m_services.passages.rechargeListesProjet(chemin);
    return true;
}

void FenêtreFeuilleU::transfère()
{
    std::optional<FeuilleSansParoisNonCalculées> sans = SansParoisNonCalculées(m_feuille);
    m_services.passages.transfèreVersProjet(sans ? sans->feuille : m_feuille);
    if (sans)
        ditParoisNonCalculées(sans->noms, DestinationFeuille::BibliothèqueProjet, false);
}

void FenêtreFeuilleU::ditParoisNonCalculées(const QStringList& noms, DestinationFeuille destination,
                                           bool feuilleGardée)
{
    m_services.messages.information(MessageParoisNonCalculées(noms, destination, feuilleGardée),
                                    IcôneMessage::Exclamation, QStringLiteral("Vestrane."));
}

void FenêtreFeuilleU::Form_Activate()
{
    m_feuille.IndexFeuilleActive = 1;
}

namespace {

// Ce qu'une menuiserie marquée « Faux » (sur sa ligne `ligne`) montre dans le refus : son nom
// et ce qui manque à son calcul.
QString MenuiserieFausse(const Grille& g, int ligne)
{
    const std::optional<int> début = PremièreLigneDuBloc(g, ligne);
    if (!début || !g.texte(*début, ColonneU::Composant).startsWith(LibelléBloc::Profils))
        return QStringLiteral("« Faux » dans la colonne « U jour », ligne %1").arg(ligne);
    QString texte = QStringLiteral("« %1 »").arg(g.texte(*début, ColonneU::Paroi).trimmed());
    QStringList manque = CoefficientsManquantsFenêtre(g, *début);
    if (!manque.isEmpty()) {
        const QString dernier = manque.takeLast();
        texte += QStringLiteral(" : il y manque ")
                 + (manque.isEmpty() ? dernier : manque.join(QStringLiteral(", ")) + QStringLiteral(" et ") + dernier);
    }
    return texte;
}

} // namespace

bool FenêtreFeuilleU::menuiserieNonCalculée()
{
    Grille& g = m_feuille.grille;
    QStringList fausses;
    int première = -1;
    for (int r = 0; r < g.lignes(); ++r) {
        if (g.texte(r, ColonneU::UJour) != QStringLiteral("Faux"))
            continue;
        if (première < 0)
            première = r;
        fausses << MenuiserieFausse(g, r);
    }
    if (fausses.isEmpty())
        return false;
    // Le refus nomme chaque menuiserie et dit ce qu'il faut faire ; la feuille montre la
    // première.
    const QString tête = fausses.size() == 1
                             ? QStringLiteral("Une menuiserie n'est pas correctement calculée : ") + fausses.first()
                             : QStringLiteral("Des menuiseries ne sont pas correctement calculées :\r\n")
                                   + fausses.join(QStringLiteral("\r\n"));
    m_services.messages.information(
        tête + QStringLiteral(".\r\nSaisir la valeur qui manque dans la colonne « Rsi et Rse » de sa ligne, ou mettre à 0 "
                              "la surface ou la longueur qui la demande ; pour retirer toute la menuiserie, touche F3 "
                              "sur son nom, dans la colonne « Paroi »."),
        IcôneMessage::Critique, QStringLiteral("Vestrane."));
    if (g.contient(première, ColonneU::UJour))
        g.fixeCellule(première, ColonneU::UJour);
    return true;
}

QString QuestionChangementsGardés()
{
    return QStringLiteral("Des changements ont été faits dans cette fenêtre. Les garder ?");
}

bool FenêtreFeuilleU::Command2_Click()
{
    // Le drapeau levé au chargement ne survit pas à la fenêtre : le calcul des pertes, qui
    // le lit, s'arrêterait avant le total de chaque pièce.
    m_services.drapeaux.IgnoreEvénement = 0;
    m_services.passages.fermeCatalogueComposants();
    if (menuiserieNonCalculée())
        return false;
    // La bibliothèque du projet ne s'enregistre jamais comme la bibliothèque générale.
    if (modeProjet())
        return fermeBibliothèqueProjet();
    // Rien de changé : ni le fichier ni le projet ne changent.
    if (feuilleChangée() && !enregistre())
        return false;
    m_chargement = m_feuille.grille;
    m_services.drapeaux.EtatTraitement = 1;
    m_feuille.ModeBibliothèqueParois = ModeBibliothèque::Générale;
    return true;
}

bool FenêtreFeuilleU::Form_QueryUnload()
{
    m_services.passages.fermeCatalogueComposants();
    if (feuilleChangée()) {
        const RéponseMessage r = m_services.messages.affiche(QuestionChangementsGardés(), BoutonsMessage::OuiNonAnnuler,
                                                             IcôneMessage::Question, QStringLiteral("Vestrane."));
        if (r == RéponseMessage::Annuler)
            return false;
        if (r == RéponseMessage::Oui)
            return Command2_Click();
        // Non : ce qui a changé depuis l'ouverture est défait.
        if (m_chargement)
            m_feuille.grille = *m_chargement;
    }
    m_services.drapeaux.IgnoreEvénement = 0;
    m_feuille.ModeBibliothèqueParois = ModeBibliothèque::Générale;
    if (m_projet)
        décharge();
    return true;
}

ToucheDifférée FenêtreFeuilleU::Command1_Click(int indice)
{
    switch (indice) {
    case 0:
        m_services.drapeaux.IgnoreEvénement = 1;
        MnuInsertionLigne_Click(m_feuille, m_services.drapeaux);
        break;
    case 1:
        MnuSuppressionLigne_Click(m_feuille, m_services);
        return ToucheDifférée::Échap;
    case 3:
        m_services.messages.information(
            QStringLiteral("Voir la vidéo BIBLIOTHEQUE depuis la feuille précédente, de détermination des "
                           "coefficients de transmission thermique des parois."),
            IcôneMessage::Information, QStringLiteral("Vestrane"));
        break;
    default:
        break;
    }
    return ToucheDifférée::Aucune;
}
