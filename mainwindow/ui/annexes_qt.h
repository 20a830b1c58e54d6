#pragma once
// Les fenêtres que la fenêtre principale pilote, en Qt : l'accueil (créé pour chaque
// affichage), le paramétrage (créé une fois puis caché), les vidéos d'aide (créée pour
// chaque ouverture), la rose des vents (créée cachée à la fin du démarrage, puis
// seulement cachée), les déperditions (créée une fois, puis seulement cachée).

#include "identification/edition_piece.h"
#include "mainwindow/fenetres_annexes.h"

#include <QString>

#include <memory>

class FenêtrePrincipale;
class Frm_Deperditions;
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
    // Le dialogue des parois est tenu par un dialogue provisoire qui garde l'élément tel
    // qu'il est.
    void montreDialogueParoi(int k) override;
    // Le dialogue des pièces (créé au premier appel, puis seulement caché) sur la surface k.
    void montreDialoguePièce(int k) override;

    // Texte du dialogue provisoire des parois pour l'objet k de l'étude.
    QString texteProvisoireParoi(int k) const;
    void montreRoseDesVents() override;
    void créeRoseDesVents() override;
    void montreDéperditions() override;

    // La fenêtre de paramétrage (créée au premier appel).
    Frm_Parametrage& paramétrage();
    // La fenêtre de la rose des vents (créée au premier appel).
    Frm_RoseDesVents& roseDesVents();
    // La fenêtre des déperditions (créée au premier appel, puis seulement cachée).
    Frm_Deperditions& déperditions();
    // Le dialogue des pièces (créé au premier appel, puis seulement caché).
    Frm_PiecesIdentification& dialoguePièce();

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
};
