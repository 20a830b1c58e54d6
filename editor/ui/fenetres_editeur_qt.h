#pragma once
// Les fenêtres de l'éditeur en Qt : le dialogue d'impression, le dialogue des tubes, la
// fenêtre de saisie des textes et le dialogue de mise aux dimensions de l'image de fond.

#include "core/impression_etude.h"
#include "editor/fenetres_editeur.h"
#include "editor/ui/frm_dessin_echelle.h"

#include <QColor>
#include <QPoint>
#include <QPointer>
#include <QSize>

#include <functional>

class Messages;
class QWidget;
class SessionÉditeur;

class FenêtresÉditeurQt : public FenêtresÉditeur {
public:
    // `tailleCanevas` donne la taille du canevas en pixels au moment d'imprimer.
    FenêtresÉditeurQt(Messages& messages, QWidget* parent, std::function<QSize()> tailleCanevas);
    ~FenêtresÉditeurQt() override;

    // La session de l'éditeur, à qui le dialogue de mise aux dimensions passe ses gestes.
    void brancheSession(SessionÉditeur* session) { m_session = session; }
    // Le point de l'écran (pixels) d'un point du canevas (twips).
    void brancheVersÉcran(std::function<QPoint(double x, double y)> versÉcran) { m_versÉcran = std::move(versÉcran); }
    // La couleur de l'interface, pour les zones du dialogue de mise aux dimensions.
    void brancheCouleurInterface(std::function<QColor()> couleur) { m_couleurInterface = std::move(couleur); }
    // L'étude imprimée : son nom et la date en tête de la page, le fichier PDF proposé.
    void brancheÉtudeImprimée(std::function<ÉtudeImprimée()> étude) { m_étudeImprimée = std::move(étude); }

    void imprimePlan(const DessinPage& dessin) override;
    void montreDialogueTube(IdentificationBoucle& boucle) override;
    std::optional<QString> montreSaisieTexte(double x, double y, const QString& texte) override;
    void montreÉchelleFond() override;
    void écritDimensionMesurée(const QString& texte) override;
    void fermeÉchelleFond() override;

    // Le dialogue de mise aux dimensions ouvert (nul : aucun).
    Frm_DessinEchelle* dialogueÉchelle() const { return m_échelle; }

    // Message d'une impression qui n'a pas pu se faire.
    static QString MessageÉchecImpression();

private:
    Messages& m_messages;
    QWidget* m_parent;
    std::function<QSize()> m_tailleCanevas;
    SessionÉditeur* m_session = nullptr;
    std::function<QPoint(double, double)> m_versÉcran;
    std::function<QColor()> m_couleurInterface;
    std::function<ÉtudeImprimée()> m_étudeImprimée;
    QPointer<Frm_DessinEchelle> m_échelle;
};
