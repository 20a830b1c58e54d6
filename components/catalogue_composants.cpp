#include "components/catalogue_composants.h"

#include "components/champs_composants.h"
#include "components/fichier_composant.h"
#include "components/port_feuille_u.h"
#include "core/cp1252.h"
#include "core/dossier_programme.h"
#include "core/fichiers.h"
#include "core/messages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString Titre = QStringLiteral("Vestrane");
const QString Extension = QStringLiteral(".txt");

// Entrée d'un dossier qui porte ce nom, quelle que soit sa casse.
enum class Entrée { Absente, Exacte, AutreCasse };

Entrée cherche(const QString& dossier, const QString& nom, QFileInfo* trouvée = nullptr)
{
    const QFileInfoList liste =
        QDir(dossier).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    Entrée r = Entrée::Absente;
    for (const QFileInfo& f : liste) {
        if (f.fileName() == nom) {
            if (trouvée)
                *trouvée = f;
            return Entrée::Exacte;
        }
        if (f.fileName().compare(nom, Qt::CaseInsensitive) == 0)
            r = Entrée::AutreCasse;
    }
    return r;
}

// Dossier `nom` dans `parent` : le prend quand il existe sous ce nom exact, le crée quand
// aucune entrée ne porte ce nom ; faux sinon (nom pris dans une autre casse, fichier de ce
// nom, création refusée).
bool dossierDe(const QString& parent, const QString& nom)
{
    QFileInfo f;
    switch (cherche(parent, nom, &f)) {
    case Entrée::Exacte:
        return f.isDir() && !f.isSymLink();
    case Entrée::AutreCasse:
        return false;
    case Entrée::Absente:
        break;
    }
    return QDir(parent).mkdir(nom);
}

} // namespace

QStringList LégendesComposant()
{
    return {QStringLiteral("Catégorie : "),
            QStringLiteral("Variété : "),
            QStringLiteral("Composant : "),
            QStringLiteral("Références : "),
            QStringLiteral("Masse volumique sèche (kg/") + QStringLiteral("m³") + QStringLiteral(") : "),
            QStringLiteral("Conductibilité thermique utile (W/(m.K) : "),
            QStringLiteral("Capacité thermique (J/(kg.K) : "),
            QStringLiteral("Facteur de résistance à la diffusion de vapeur d'eau (sec) : "),
            QStringLiteral("Facteur de résistance à la diffusion de vapeur d'eau (humide) : "),
            QStringLiteral("Commentaire : ")};
}

bool NomDeCataloguePermis(const QString& nom)
{
    return DossierProgramme::nomSûr(nom) && !nom.startsWith(u'.');
}

CatalogueComposants::CatalogueComposants(QString dossier, PortFeuilleU& feuille, Messages& messages)
    : m_dossier(QDir::cleanPath(dossier))
    , m_feuille(feuille)
    , m_messages(messages)
{
}

CatalogueComposants::~CatalogueComposants() = default;

QString CatalogueComposants::CheminNoeudArbre() const
{
    if (m_nomsNœud.isEmpty())
        return {};
    return m_dossier + u'/' + m_nomsNœud.join(u'/');
}

void CatalogueComposants::fermeLameAir()
{
    if (!m_lameAir)
        return;
    m_lameAir->recalculeSiNécessaire();
    m_lameAir.reset();
    ++m_versionLameAir;
}

void CatalogueComposants::Form_Load()
{
    m_composantMontré = false;
    m_boutonsComposant = false;
    m_état = ÉtatCatalogue::Affichage;
    reconstruitTroisNiveaux();
    m_message = MessageSélectionner;
}

void CatalogueComposants::reconstruitTroisNiveaux()
{
    m_arbre.vide();
    CréeArbreTroisNiveaux(m_arbre, m_dossier);
    m_arbre.replieSaufRacine();
    m_sélection = 0;
    m_choixEnAttente = false;
    ++m_versionArbre;
}

std::optional<QStringList> CatalogueComposants::nomsDuNœud(int nœud) const
{
    if (nœud <= 0 || nœud >= m_arbre.taille())
        return std::nullopt;
    QStringList noms;
    for (int n = nœud; m_arbre.nœud(n).parent >= 0; n = m_arbre.nœud(n).parent) {
        if (!DossierProgramme::nomSûr(m_arbre.nœud(n).texte))
            return std::nullopt;
        noms.prepend(m_arbre.nœud(n).texte);
    }
    return noms;
}

void CatalogueComposants::cacheComposant(const QString& message)
{
    m_composantMontré = false;
    m_message = message;
}

QString CatalogueComposants::fichierComposant(int nœud) const
{
    const auto noms = nomsDuNœud(nœud);
    if (!noms)
        return {};
    const QString parent = QFileInfo(m_dossier + u'/' + noms->join(u'/')).path();
    QFileInfo f;
    if (cherche(parent, m_arbre.nœud(nœud).texte + Extension, &f) != Entrée::Exacte || !f.isFile())
        return {};
    return f.filePath();
}

void CatalogueComposants::sélectionne(int nœud)
{
    if (nœud < 0 || nœud >= m_arbre.taille() || nœud == m_sélection)
        return;
    m_sélection = nœud;
    m_choixEnAttente = true;
}

void CatalogueComposants::prendSélection()
{
    TreeViewCtl_NodeClick(m_sélection);
}

void CatalogueComposants::TreeViewCtl_NodeClick(int nœud)
{
    if (nœud < 0 || nœud >= m_arbre.taille())
        return;
    m_sélection = nœud;
    m_choixEnAttente = false;
    const NœudArbre& n = m_arbre.nœud(nœud);
    const int ligne = m_feuille.ligneCourante();
    const bool ligneÉditable = m_feuille.ligneÉditable(ligne);

    // 1. Le panneau des lames d'air se ferme ; la ligne courante attend d et λ.
    fermeLameAir();
    if (ligneÉditable) {
        m_feuille.fixeCelluleCourante(ligne, ChampFeuilleU::Conductivité);
        m_feuille.marqueSaisie(ligne, ChampFeuilleU::Conductivité);
        m_feuille.fixeCelluleCourante(ligne, ChampFeuilleU::Épaisseur);
        m_feuille.marqueSaisie(ligne, ChampFeuilleU::Épaisseur);
    }

    // 2. Le fichier du composant : « <chemin du nœud>.txt », sous ce nom exact.
    const auto noms = nomsDuNœud(nœud);
    const QString cheminFichier = fichierComposant(nœud);
    const bool composant = !cheminFichier.isEmpty();

    // 3. « Lame d'air » : le panneau s'ouvre et écrit la lame par défaut.
    if (n.texte == NomLameAir && ligneÉditable) {
        m_lameAir = std::make_unique<LameAirRésistance>(m_feuille, m_messages);
        ++m_versionLameAir;
        m_lameAir->charge();
    }

    // 4. Le nœud cliqué.
    m_nomsNœud = noms.value_or(QStringList());
    m_extensionNœud = composant ? Extension : QString();

    // 5. Un composant est montré et remis à la feuille.
    if (composant) {
        QByteArray octets;
        QString erreur;
        if (!LitFichier(cheminFichier, &octets, &erreur)) {
            m_messages.affiche(erreur, BoutonsMessage::Ok, IcôneMessage::Critique, Titre);
            cacheComposant(MessageSélectionner);
            m_boutonsComposant = false;
            return;
        }
        m_lu = LitComposant(octets);
        m_fichierLu = cheminFichier;
        const ComposantLu& lu = m_lu;
        m_valeurs[CaseComposant::Catégorie] = m_arbre.nœud(m_arbre.ancêtre(nœud, 1)).texte;
        m_valeurs[CaseComposant::Variété] = n.parent >= 0 ? m_arbre.nœud(n.parent).texte : QString();
        m_valeurs[CaseComposant::Composant] = n.texte;
        for (int i = 0; i < ÉlémentsComposant; ++i)
            m_valeurs[std::size_t(CaseComposant::Références + i)] = lu.valeurs[std::size_t(i)];
        m_composantMontré = true;

        if (ligneÉditable) {
            m_feuille.fixeTexte(ligne, ChampFeuilleU::Composant, n.texte);
            m_feuille.fixeTexte(ligne, ChampFeuilleU::Conductivité, lu.valeurs[ÉlémentComposant::Conductivité]);
            m_feuille.fixeTexte(ligne, ChampFeuilleU::Données, DonnéesMatériau(lu.valeurs));
            m_feuille.recalculeBloc();
        }
        m_état = ÉtatCatalogue::Affichage;
        m_boutonsComposant = true;
    } else {
        cacheComposant(n.développé ? MessageSélectionner : MessageÉtendre);
        m_boutonsComposant = false;
    }
}

bool CatalogueComposants::Command1_Click()
{
    if (m_état == ÉtatCatalogue::Affichage) {
        m_état = ÉtatCatalogue::Édition;
        m_composantMontré = true;
        return true;
    }
    return enregistre();
}

void CatalogueComposants::erreurEnregistrement(const QString& texte)
{
    m_messages.affiche(texte + QStringLiteral("\nVeuillez n'utiliser que des caractères autorisés."),
                       BoutonsMessage::Ok, IcôneMessage::Critique, Titre);
}

bool CatalogueComposants::enregistre()
{
    const QString catégorie = m_valeurs[CaseComposant::Catégorie];
    const QString variété = m_valeurs[CaseComposant::Variété];
    const QString nom = m_valeurs[CaseComposant::Composant];
    const QString erreurCatégorie = QStringLiteral("Nom de catégorie erroné.");
    const QString erreurVariété = QStringLiteral("Nom de variété erroné.");
    const QString erreurComposant = QStringLiteral("Nom de composant erroné.");

    // Tout est vérifié avant que rien ne soit créé.
    if (!NomDeCataloguePermis(catégorie)) {
        erreurEnregistrement(erreurCatégorie);
        return false;
    }
    if (!NomDeCataloguePermis(variété)) {
        erreurEnregistrement(erreurVariété);
        return false;
    }
    if (!NomDeCataloguePermis(nom)) {
        erreurEnregistrement(erreurComposant);
        return false;
    }
    // Les nombres changés, lus par la règle commune des saisies et gardés écrits avec le
    // point : un texte qui n'en est pas un, ou une valeur impossible, est refusé par un
    // message qui nomme la case et ce qu'elle accepte. Un nombre que personne n'a changé
    // reste écrit comme le fichier l'écrit.
    const auto lue = [this](int c) { return m_lu.valeurs[std::size_t(c - CaseComposant::Références)]; };
    std::array<QString, CasesComposant> lus = m_valeurs;
    for (int c = 0; c < CasesComposant; ++c) {
        const ChampNombre* champ = ChampsComposant::DeLaCase(c);
        if (!champ || m_valeurs[std::size_t(c)] == lue(c))
            continue;
        const SaisieLue lue = LitSaisie(*champ, m_valeurs[std::size_t(c)]);
        if (!lue.acceptée()) {
            m_messages.affiche(lue.refus, BoutonsMessage::Ok, IcôneMessage::Exclamation, Titre);
            return false;
        }
        lus[std::size_t(c)] = lue.texte;
    }
    m_valeurs = lus;
    for (const QString& v : m_valeurs) {
        for (QChar c : v) {
            if (!EstDansWindows1252(c)) {
                erreurEnregistrement(QStringLiteral("Le caractère « %1 » ne peut pas être enregistré.").arg(c));
                return false;
            }
        }
    }

    if (!QFileInfo(m_dossier).isDir() && !QDir().mkpath(m_dossier)) {
        erreurEnregistrement(erreurCatégorie);
        return false;
    }
    const QString dossierCatégorie = m_dossier + u'/' + catégorie;
    if (!dossierDe(m_dossier, catégorie)) {
        erreurEnregistrement(erreurCatégorie);
        return false;
    }
    const QString dossierVariété = dossierCatégorie + u'/' + variété;
    if (!dossierDe(dossierCatégorie, variété)) {
        erreurEnregistrement(erreurVariété);
        return false;
    }
    const QString nomFichier = nom + Extension;
    QFileInfo existant;
    const Entrée entrée = cherche(dossierVariété, nomFichier, &existant);
    if (entrée == Entrée::AutreCasse || (entrée == Entrée::Exacte && !existant.isFile())) {
        erreurEnregistrement(erreurComposant);
        return false;
    }
    ValeursComposant valeurs;
    for (int i = 0; i < ÉlémentsComposant; ++i)
        valeurs[std::size_t(i)] = m_valeurs[std::size_t(CaseComposant::Références + i)];
    const QString chemin = dossierVariété + u'/' + nomFichier;
    // Le composant enregistré sous son propre nom sans rien de changé garde son fichier ;
    // sinon chaque valeur que personne n'a changée y garde son texte.
    const bool inchangé =
        valeurs == m_lu.valeurs && QFileInfo(chemin) == QFileInfo(m_fichierLu) && QFileInfo(chemin).isFile();
    QString erreur;
    if (!inchangé && !EnregistreFichier(chemin, RécritComposant(m_lu, valeurs), &erreur)) {
        erreurEnregistrement(erreurComposant + u'\n' + erreur);
        return false;
    }

    m_état = ÉtatCatalogue::Affichage;
    ConstruitArbreComplet(m_arbre, m_dossier);
    m_arbre.replieSaufRacine();
    m_sélection = 0;
    m_choixEnAttente = false;
    ++m_versionArbre;
    cacheComposant(MessageSélectionner);
    return true;
}

void CatalogueComposants::Command2_Click()
{
    if (m_extensionNœud == Extension && !m_nomsNœud.isEmpty()) {
        const QString nom = m_nomsNœud.last();
        const QString chemin = m_dossier + u'/' + m_nomsNœud.join(u'/') + Extension;
        if (!QFileInfo(chemin).isFile()) {
            m_messages.affiche(QStringLiteral("Le composant « %1 » n'existe plus.").arg(nom), BoutonsMessage::Ok,
                               IcôneMessage::Information, Titre);
        } else {
            const RéponseMessage r =
                m_messages.affiche(QStringLiteral("Supprimer le composant « %1 » du catalogue ?").arg(nom),
                                   BoutonsMessage::OuiNonDéfautNon, IcôneMessage::Question, Titre);
            if (r != RéponseMessage::Oui)
                return;
            if (!QFile::remove(chemin)) {
                m_messages.affiche(QStringLiteral("Le composant « %1 » n'a pas pu être supprimé.").arg(nom),
                                   BoutonsMessage::Ok, IcôneMessage::Critique, Titre);
                return;
            }
        }
    }
    reconstruitTroisNiveaux();
    cacheComposant(MessageSélectionner);
}

void CatalogueComposants::Command4_Click()
{
    // Le composant trouvé par la recherche, ou atteint au clavier, est pris en validant.
    if (m_choixEnAttente && !fichierComposant(m_sélection).isEmpty())
        TreeViewCtl_NodeClick(m_sélection);
    m_choixEnAttente = false;
    if (m_lameAir)
        m_lameAir->recalculeSiNécessaire();
}

void CatalogueComposants::Text2_Change(const QString& texte)
{
    RechercheNoeudSuivant(texte, 1);
}

void CatalogueComposants::Command6_Click(const QString& texte)
{
    const int position = m_sélection + 1;
    if (position < m_arbre.taille() - 2)
        RechercheNoeudSuivant(texte, position + 1);
}

void CatalogueComposants::Command5_Click(const QString& texte)
{
    const int position = m_sélection + 1;
    if (position > 2)
        RechercheNoeudPrécédent(texte, position - 1);
}

bool CatalogueComposants::choisit(int trouvé)
{
    if (trouvé < 0)
        return false;
    m_arbre.rendVisible(trouvé);
    m_sélection = trouvé;
    m_choixEnAttente = true;
    if (m_arbre.aDesEnfants(trouvé))
        m_arbre.développe(trouvé, true);
    return true;
}

void CatalogueComposants::RechercheNoeudSuivant(const QString& texte, int début)
{
    choisit(m_arbre.chercheSuivant(texte, début));
}

void CatalogueComposants::RechercheNoeudPrécédent(const QString& texte, int début)
{
    choisit(m_arbre.cherchePrécédent(texte, début));
}
