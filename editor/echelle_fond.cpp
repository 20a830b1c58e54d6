// Mise aux dimensions de l'image de fond : les deux clics d'étalonnage mesurent une
// longueur du plan (souris_canevas.cpp), l'utilisateur tape celle qu'elle doit avoir, et
// la largeur et la hauteur de l'image sont multipliées par le rapport des deux. Le coin
// haut et gauche de l'image ne bouge pas : elle grandit ou rétrécit depuis lui.

#include "editor/session_editeur.h"

#include "core/messages.h"
#include "core/nombres.h"
#include "core/plan_model.h"
#include "editor/champs_echelle.h"
#include "editor/fenetres_editeur.h"
#include "editor/port_editeur.h"

#include <cmath>

namespace {

// Une taille d'image mise à l'échelle ; rien quand elle sort des entiers 32 bits ou tombe
// sous une unité du plan.
std::optional<qint32> TailleÀLÉchelle(qint32 taille, double rapport)
{
    const std::optional<qint32> t = EnEntier32(double(taille) * rapport);
    if (!t || *t < 1)
        return std::nullopt;
    return t;
}

} // namespace

QString MessageÉchelleHorsPortée()
{
    return QStringLiteral("L'image ne peut pas être mise à cette dimension : sa largeur ou sa hauteur deviendrait "
                          "trop grande ou nulle. Elle garde sa taille.");
}

bool SessionÉditeur::ImageMiseAEchelle(double Avant, double Après)
{
    if (!(Avant > 0) || !(Après > 0) || !std::isfinite(Avant) || !std::isfinite(Après))
        return false;
    const double rapport = Après / Avant;
    const std::optional<qint32> hauteur = TailleÀLÉchelle(m_plan.ImageFondHauteur, rapport);
    const std::optional<qint32> largeur = TailleÀLÉchelle(m_plan.ImageFondLargeur, rapport);
    if (!hauteur || !largeur) {
        m_port.messages().information(MessageÉchelleHorsPortée(), IcôneMessage::Critique,
                                      QStringLiteral("Vestrane."));
        return false;
    }
    m_plan.ImageFondHauteur = *hauteur;
    m_plan.ImageFondLargeur = *largeur;
    m_port.Redessine();
    return true;
}

QString MessageAucuneMesure()
{
    return QStringLiteral("« Dimension mesurée » : aucune dimension n'est encore mesurée.\n"
                          "Cliquer sur deux points successifs et représentatifs de la dimension à adapter dans le "
                          "dessin.");
}

bool SessionÉditeur::ValideNouvelleDimension(QString& mesurée, QString& adaptée)
{
    // Les deux longueurs se lisent par la règle commune des saisies (une longueur mesurée de
    // plus de 1000 m porte un groupement des milliers) ; un refus est dit et rien ne change.
    const auto refuse = [this](const QString& message) {
        m_port.messages().information(message, IcôneMessage::Exclamation, QStringLiteral("Vestrane."));
        return false;
    };
    if (mesurée.trimmed().isEmpty())
        return refuse(MessageAucuneMesure());
    const SaisieLue avant = LitSaisie(ChampsÉchelle::Mesurée(), mesurée);
    if (!avant.acceptée())
        return refuse(avant.refus);
    const SaisieLue après = LitSaisie(ChampsÉchelle::Adaptée(), adaptée);
    if (!après.acceptée())
        return refuse(après.refus);
    adaptée = après.texte;
    if (après.valeur == avant.valeur)
        return false;
    return ImageMiseAEchelle(avant.valeur, après.valeur);
}

void SessionÉditeur::TermineÉchelle()
{
    m_plan.communs.ModeEchelle = 0;
    m_plan.travail.NbPoints = 0;
    fenêtres().fermeÉchelleFond();
}
