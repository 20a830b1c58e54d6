#pragma once
// Calcul d'une résistance superficielle (`Frm_RésistanceSuperficielle`, sans fenêtre) :
// Rs = 1 / (ha + hr) d'une face de paroi, de la température moyenne Tm, de l'émissivité e et,
// pour une face extérieure, de la vitesse du vent v :
//   hro = 4 σ (Tm + 273.15)³, σ = 5.67·10⁻⁸ ;  hr = hro × e ;
//   face extérieure : ha = 4 + 4 v ;  face intérieure : ha tel que la case le montre.
// Le résultat va dans les colonnes « Rsi et Rse » et « R » de la ligne courante de la grille
// (la ligne de type, « Résistance de sortie … », ou la dernière couche, « Résistance
// d'entrée … »), puis le bloc est recalculé.
//
// À l'ouverture, les cases prennent les valeurs conventionnelles des règles Th-U selon le
// libellé de la ligne (face intérieure d'un mur, d'un plancher, d'un plafond…), et Rs est
// calculé de ces valeurs. Chaque case se lit de la même façon : son nombre de tête, la
// virgule comptant comme un point.

#include <QString>

#include <array>

class Messages;
class PortFeuilleU;

// Face calculée (`FaceRésistance`).
enum class FaceRésistance { Extérieure, Intérieure };

// Les cases de la fenêtre ; les valeurs sont leurs rangs de haut en bas.
enum class CaseRs : int { Tm = 0, Hro = 1, E = 2, Hr = 3, V = 4, Ha = 5, Rs = 6 };

class RésistanceSuperficielle {
public:
    RésistanceSuperficielle(PortFeuilleU& feuille, Messages& messages);

    // Ouverture : valeurs de conception, puis préréglage d'après le libellé de la ligne
    // courante de la grille, puis le calcul sur ces cases : Rs montré est celui qu'elles
    // donnent (0.041 aux valeurs de conception).
    void ouvre();

    const QString& texte(CaseRs c) const { return m_cases[std::size_t(c)]; }
    const QString& entête() const { return m_entête; }
    bool ventActif() const { return m_ventActif; }
    FaceRésistance face() const { return m_face; }

    // Changement du texte d'une case : Tm, hro et v relancent le calcul quand le texte
    // change ; e, hr, ha et Rs non (Entrée le fait).
    void fixeTexte(CaseRs c, const QString& texte);
    // Touche Entrée dans une case.
    void entrée() { calcule(); }
    // Le calcul (`CalculRésistanceSuperficielle`).
    void calcule();
    // « Valider » : écrit Rs dans la feuille et fait recalculer le bloc. Faux, rien n'étant
    // écrit, quand aucune résistance n'est calculée (la fenêtre reste alors ouverte).
    bool valide();

private:
    struct Préréglage {
        const char* tm;
        const char* hro;
        const char* e;
        const char* hr;
        const char* v;
        const char* ha;
        const char* rs;
        bool ventActif;
        FaceRésistance face;
    };
    void applique(const Préréglage& p);

    PortFeuilleU& m_feuille;
    Messages& m_messages;
    std::array<QString, 7> m_cases;
    QString m_entête;
    bool m_ventActif = true;
    FaceRésistance m_face = FaceRésistance::Extérieure;
};

inline const QString EntêteFaceExtérieure = QStringLiteral("Calcul d'une résistance superficielle de face extérieure :");
inline const QString EntêteFaceIntérieure = QStringLiteral("Calcul d'une résistance superficielle de face intérieure :");
