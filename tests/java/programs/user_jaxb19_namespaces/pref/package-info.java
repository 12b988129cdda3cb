@XmlSchema(namespace = "urn:pref", elementFormDefault = XmlNsForm.QUALIFIED,
           attributeFormDefault = XmlNsForm.QUALIFIED,
           xmlns = {@XmlNs(prefix = "p", namespaceURI = "urn:pref")})
package pref;

import javax.xml.bind.annotation.XmlNs;
import javax.xml.bind.annotation.XmlNsForm;
import javax.xml.bind.annotation.XmlSchema;
