#pragma once
// Les fenêtres que la fenêtre principale pilote, en Qt : l'accueil (créé pour chaque
// affichage), le paramétrage (créé une fois puis caché), les vidéos d'aide (créée pour
// chaque ouverture), la rose des vents (créée cachée à la fin du démarrage, puis
// seulement cachée), les déperditions (créée une fois, puis seulement cachée).

#include "identification/edition_piece.h"
#include "mainwindow/fenetres_annexes.h"
#include "walls/feuille_u.h"

#include <QPoint>
#include <QString>

#include <functional>
#include <memory>

class FenêtrePrincipale;
class Frm_Deperditions;
class Frm_ParoiExtSelection;
class ServicesParoiFenêtre;
class Frm_Parametrage;
class Frm_PiecesIdentification;
class Frm_RoseDesVents;
class QWidget;

// Le dialogue des pièces passe aussi par elles (`PortPièce`) : fenêtre des déperditions,
// des types de plancher, sélecteur du coefficient b, suppression de la surface.
class FenêtresAnnexesQt : public FenêtresAnnexes, public PortPièce {
public:
    FenêtresAnnexesQt(FenêtrePrincipale& logique, QWidget* parent);
    ~FenêtresAnnexesQt() override;

    bool montreAccueil() override;
    void montreParamétrage() override;
    void montreVidéoAide() override;
    // Le dialogue des parois (créé au premier appel, puis seulement caché) pour le mur k.
    void montreDialogueParoi(int k) override;
    // À la fin du programme, le dialogue des parois ne ferme qu'un mur en cours
    // d'identification.
    void fermeDialogueParois() override;
    // Le dialogue des pièces (créé au premier appel, puis seulement caché) sur la surface k.
    void montreDialoguePièce(int k) override;
    void montreRoseDesVents() override;
    void créeRoseDesVents() override;
    void montreDéperditions() override;
    // Calcul des boucles du plan : progression, calcul, fenêtre des résultats (une par calcul).
    void CalculPlancher() override;

    // La fenêtre de paramétrage (créée au premier appel).
    Frm_Parametrage& paramétrage();
    // La fenêtre de la rose des vents (créée au premier appel).
    Frm_RoseDesVents& roseDesVents();
    // La fenêtre des déperditions (créée au premier appel, puis seulement cachée).
    Frm_Deperditions& déperditions();
    // Le dialogue des pièces (créé au premier appel, puis seulement caché).
    Frm_PiecesIdentification& dialoguePièce();
    // Le dialogue des parois (créé au premier appel) ; la feuille des coefficients U qu'il
    // ouvre est celle de la fenêtre principale.
    Frm_ParoiExtSelection& dialogueParoi();
    Frm_ParoiExtSelection* dialogueParoiCréé() const { return m_dialogueParoi; }
    void brancheBibliothèqueParois(std::function<void(ModeBibliothèque)> ouvre) { m_bibliothèque = std::move(ouvre); }
    // Le point de l'écran d'un point du canevas (twips) : le dialogue des parois s'ouvre
    // à côté du mur qu'il identifie.
    void brancheVersÉcran(std::function<QPoint(double x, double y)> versÉcran) { m_versÉcran = std::move(versÉcran); }

    // --- `PortPièce` ---
    bool plancherChauffant() const override;
    void montreBoutonPropriétés(bool visible) override;
    void supprimeSurface(int k) override;
    void Redessine() override;
    void AfficheCôtéAlignement(int côté) override;
    void montreTypesPlancher() override;
    std::optional<QString> choisitCoefficientB(bool plafond) override;

private:
    FenêtrePrincipale& m_logique;
    QWidget* m_parent;
    Frm_Parametrage* m_paramétrage = nullptr;
    Frm_RoseDesVents* m_roseDesVents = nullptr;
    Frm_Deperditions* m_déperditions = nullptr;
    std::unique_ptr<ÉditionPièce> m_éditionPièce;
    Frm_PiecesIdentification* m_dialoguePièce = nullptr;
    std::unique_ptr<ServicesParoiFenêtre> m_servicesParoi;
    Frm_ParoiExtSelection* m_dialogueParoi = nullptr;
    std::function<QPoint(double, double)> m_versÉcran;
    std::function<void(ModeBibliothèque)> m_bibliothèque;
};
