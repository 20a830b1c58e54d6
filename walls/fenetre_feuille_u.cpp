#include "walls/fenetre_feuille_u.h"

#include "walls/aide_feuille_u.h"
#include "walls/bibliotheque_parois.h"
#include "walls/feuille_u.h"
#include "walls/lignes_feuille_u.h"
#include "walls/parois_sans_u.h"
#include "walls/services_feuille_u.h"

FenêtreFeuilleU::FenêtreFeuilleU(FeuilleU& feuille, ServicesFeuilleU& services, QString cheminBibliothèque)
    : m_feuille(feuille), m_services(services), m_chemin(std::move(cheminBibliothèque))
{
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
    LitBibliothèqueParois(m_feuille, m_chemin, m_services.messages, &place);
    m_chargée = true;
}

bool FenêtreFeuilleU::enregistre(bool feuilleGardée)
{
    // Une paroi sans son U n'est pas enregistrée : la bibliothèque est la feuille sans elle.
    const std::optional<FeuilleSansParoisNonCalculées> sans = SansParoisNonCalculées(m_feuille);
    if (!EcritBibliothèqueParois(sans ? sans->feuille : m_feuille, m_chemin, place, m_services.messages))
        return false;
    if (sans)
        ditParoisNonCalculées(sans->noms, DestinationFeuille::BibliothèqueGénérale, feuilleGardée);
    m_services.drapeaux.EtatTraitement = 1;
    m_services.passages.rechargeListesProjet();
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

bool FenêtreFeuilleU::menuiserieNonCalculée()
{
    const Grille& g = m_feuille.grille;
    for (int r = 0; r < g.lignes(); ++r) {
        if (g.texte(r, ColonneU::UJour) == QStringLiteral("Faux")) {
            m_services.messages.information(QStringLiteral("Une menuiserie n'est pas correctement calculée."),
                                            IcôneMessage::Critique, QStringLiteral("Vestrane."));
            return true;
        }
    }
    return false;
}

bool FenêtreFeuilleU::Command2_Click()
{
    // Le drapeau levé au chargement ne survit pas à la fenêtre : le calcul des pertes, qui
    // le lit, s'arrêterait avant le total de chaque pièce.
    m_services.drapeaux.IgnoreEvénement = 0;
    m_services.passages.fermeCatalogueComposants();
    if (menuiserieNonCalculée())
        return false;
    if (!enregistre(true))
        return false;
    m_feuille.ModeBibliothèqueParois = ModeBibliothèque::Générale;
    return true;
}

bool FenêtreFeuilleU::Form_QueryUnload()
{
    m_services.drapeaux.IgnoreEvénement = 0;
    m_services.passages.fermeCatalogueComposants();
    if (menuiserieNonCalculée())
        return false;
    if (m_feuille.ModeBibliothèqueParois == ModeBibliothèque::Générale) {
        if (!enregistre(false))
            return false;
    } else {
        transfère();
    }
    m_feuille.ModeBibliothèqueParois = ModeBibliothèque::Générale;
    m_feuille.vide();
    m_chargée = false;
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
