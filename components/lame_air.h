#pragma once
// Résistance thermique d'une lame d'air (`Frm_LameAirRésistance`, sans fenêtre) : de son
// épaisseur et de sa ventilation, les résistances pour les trois sens du flux, et l'écriture
// de la lame dans la ligne courante de la feuille des coefficients U.
//
// Les trois formules lissent le tableau des lames d'air non ventilées de la NF EN ISO 6946
// (à 50 mm : 0.16, 0.18 et 0.21 (m².K)/W pour un flux ascendant, horizontal, descendant) et
// ne s'appliquent qu'aux épaisseurs comprises entre 0 et 0.301 m exclus. Une lame
// faiblement ventilée compte pour moitié, une lame fortement ventilée pour rien.
//
// Chaque changement (épaisseur, ventilation) calcule et écrit ; le bloc est recalculé à
// l'ouverture, au choix d'une ventilation, à la fin de la saisie de l'épaisseur et à la
// validation, une fois par écriture nouvelle (le calcul du bloc peut ouvrir la fenêtre de
// condensation : pas à chaque caractère tapé).
//
// Le sens du flux suit le code de la paroi du bloc : « A1 » (mur) horizontal, « A4 »
// (plancher) descendant, « A2 » et « A3 » (plafonds) ascendant ; sur un autre bloc seule
// l'épaisseur est écrite.

#include <QString>

#include <array>

class Messages;
class PortFeuilleU;

// Ventilation de la lame ; les valeurs sont les indices des boutons d'option.
enum class VentilationLame : int { NonVentilée = 0, FaiblementVentilée = 1, FortementVentilée = 2 };

// Sens du flux ; les valeurs sont les indices des trois cases de résultat.
enum class SensFlux : int { Ascendant = 0, Horizontal = 1, Descendant = 2 };

// Résistance en (m².K)/W d'une lame non ventilée de `épaisseur` m (sans borne).
double RésistanceLameAir(SensFlux sens, double épaisseur);

// Données du matériau écrites pour une lame d'air : masse volumique 1.23 kg/m³, capacité
// thermique 1008 J/(kg.K), facteur de vapeur 1 (air immobile, NF EN ISO 10456).
QString DonnéesMatériauAir();

class LameAirRésistance {
public:
    LameAirRésistance(PortFeuilleU& feuille, Messages& messages);

    // Les messages du panneau.
    Messages& messages() const { return m_messages; }

    // Textes montrés : l'épaisseur saisie et les trois résistances (« 0.00 »).
    const QString& épaisseur() const { return m_épaisseur; }
    const QString& résistance(SensFlux sens) const { return m_résistances[std::size_t(sens)]; }
    VentilationLame ventilation() const { return m_ventilation; }
    bool recalculEnAttente() const { return m_recalculEnAttente; }

    // Chargement : épaisseur « 0.05 », non ventilée ; calcule, écrit et fait recalculer.
    void charge();
    // Changement du texte de l'épaisseur (un nombre que `ChampÉpaisseurLameAir` accepte) :
    // calcule et écrit.
    void fixeÉpaisseur(const QString& texte);
    // Fin de la saisie de l'épaisseur (Entrée, sortie de la case) : recalcule le bloc.
    void finÉpaisseur() { recalculeSiNécessaire(); }
    // Choix d'une ventilation : calcule, écrit et fait recalculer.
    void fixeVentilation(VentilationLame v);
    // « Valider », ou fermeture du panneau : le dernier état écrit est recalculé.
    void recalculeSiNécessaire();

private:
    void calculeEtÉcrit();
    void calcule();
    // Écrit la lame dans la ligne courante ; faux quand l'écriture est refusée.
    bool écrit();

    PortFeuilleU& m_feuille;
    Messages& m_messages;
    QString m_épaisseur = QStringLiteral("0.05");
    std::array<QString, 3> m_résistances;
    VentilationLame m_ventilation = VentilationLame::NonVentilée;
    bool m_recalculEnAttente = false;
    bool m_calculéeÀLÉpaisseur = false;
};

// Libellé de la lame écrit en colonne « Composant », selon le code du bloc et la
// ventilation ; vide pour un autre code que A1, A2, A3, A4.
QString DésignationLameAir(const QString& code, VentilationLame ventilation);
