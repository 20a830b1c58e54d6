#pragma once
// Le greffon de Qt Designer pour l'étiquette Obliquo : il la range dans la boîte à
// outils avec son icône (16 × 15 pixels), la crée, et donne ses valeurs de départ et les
// descriptions de ses propriétés.

#include <QObject>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

class GreffonObliquo : public QObject, public QDesignerCustomWidgetInterface {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetInterface")
    Q_INTERFACES(QDesignerCustomWidgetInterface)

public:
    explicit GreffonObliquo(QObject* parent = nullptr);

    QString name() const override;
    QString group() const override;
    QString toolTip() const override;
    QString whatsThis() const override;
    QString includeFile() const override;
    QIcon icon() const override;
    bool isContainer() const override;
    QWidget* createWidget(QWidget* parent) override;
    bool isInitialized() const override;
    void initialize(QDesignerFormEditorInterface* core) override;
    QString domXml() const override;

private:
    bool m_initialisé = false;
};

// L'icône de la boîte à outils, 16 × 15 pixels.
QPixmap IcôneObliquo();
